#include "recovery_file.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <variant>

#include "building_file.h"

namespace brevando {
namespace {

const QString OriginalKey = QStringLiteral("original");

}  // namespace

Outcome<QByteArray> RecoveryBytes(const Building& building, const QString& original) {
  auto bytes = BuildingBytes(building);
  if (auto* fault = std::get_if<Fault>(&bytes)) return std::move(*fault);
  // Nothing cancels a recovery file's bytes.
  QByteArray& file = *std::get<std::optional<QByteArray>>(bytes);
  if (original.isEmpty()) return std::move(file);
  // The name goes in as the object's first member, without reading back the bytes of a large
  // building: a JSON array of one string is that string as JSON, between the brackets.
  const QByteArray name = QJsonDocument(QJsonArray{original}).toJson(QJsonDocument::Compact);
  const qsizetype object = file.indexOf('{');
  file.insert(object + 1,
              "\n    \"" + OriginalKey.toLatin1() + "\": " + name.mid(1, name.size() - 2) + ",");
  return std::move(file);
}

Outcome<RecoveredBuilding> ReadRecovery(const QString& path) {
  auto bytes = ReadBuildingFile(path);
  if (auto* fault = std::get_if<Fault>(&bytes)) return std::move(*fault);
  auto partitions = ParseBuilding(std::get<QByteArray>(bytes));
  if (auto* fault = std::get_if<Fault>(&partitions)) return std::move(*fault);
  // Parsed once more for the one member the building's reader leaves alone: a recovery file is
  // read once, at start-up.
  const QJsonValue original =
      QJsonDocument::fromJson(std::get<QByteArray>(bytes)).object().value(OriginalKey);
  if (!original.isUndefined() && !original.isString()) {
    return Fault{QStringLiteral("името на файла на сградата не е текст.")};
  }
  return RecoveredBuilding{std::get<std::vector<PartitionInput>>(std::move(partitions)),
                           original.toString()};
}

}  // namespace brevando
