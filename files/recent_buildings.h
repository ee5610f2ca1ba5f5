#pragma once

#include <QSettings>
#include <QStringList>

namespace brevando {

// The building files last opened or saved, newest first, as the settings keep them.
class RecentBuildings {
 public:
  static constexpr int Kept = 10;

  explicit RecentBuildings(QSettings& settings) : settings_(settings) {}

  QStringList Files() const;
  void Add(const QString& path);
  void Remove(const QString& path);

 private:
  void Keep(const QStringList& files);

  QSettings& settings_;
};

}  // namespace brevando
