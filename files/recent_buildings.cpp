/*
 * Each change reads the whole list from the settings, edits it and writes it back, with no copy
 * held between calls.
 */
#include "recent_buildings.h"

#include <QFileInfo>

namespace brevando {
namespace {

const QString RecentKey = QStringLiteral("recent/buildings");

QString Absolute(const QString& path) {
  return QFileInfo(path).absoluteFilePath();
}

}  // namespace

QStringList RecentBuildings::Files() const {
  return settings_.value(RecentKey).toStringList();
}

void RecentBuildings::Add(const QString& path) {
  QStringList files = Files();
  // A path already listed moves to the front instead of appearing twice; an eleventh path pushes
  // out the oldest.
  files.removeAll(Absolute(path));
  files.prepend(Absolute(path));
  Keep(files.mid(0, Kept));
}

void RecentBuildings::Remove(const QString& path) {
  QStringList files = Files();
  files.removeAll(Absolute(path));
  Keep(files);
}

void RecentBuildings::Keep(const QStringList& files) {
  settings_.setValue(RecentKey, files);
  settings_.sync();
}

}  // namespace brevando
