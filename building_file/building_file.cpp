#include "building_file.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QSaveFile>
#include <QStringDecoder>
#include <utility>

#include "key_rules.h"
#include "qt_text.h"

namespace brevando {
namespace {

const QString FormatKey = QStringLiteral("format");
const QString VersionKey = QStringLiteral("version");
const QString PartitionsKey = QStringLiteral("partitions");
const QString LayersKey = QStringLiteral("layers");
const QString MaterialKey = QStringLiteral("material");
const QString ThicknessKey = QStringLiteral("thickness");
const QString NameKey = QStringLiteral("name");

// A partition's fields: the key in the file, the field's name as the window shows it, its rule.
struct FieldKey {
  QString key;
  QString shown;
  bool (*typable)(std::u16string_view);
  std::u16string PartitionTexts::*text;
};

const FieldKey Fields[] = {
    {QStringLiteral("length"), QStringLiteral("Дължина"), TypableSize, &PartitionTexts::length},
    {QStringLiteral("height"), QStringLiteral("Височина/Ширина"), TypableSize,
     &PartitionTexts::height},
    {QStringLiteral("inside"), QStringLiteral("Вътре"), TypableTemperature,
     &PartitionTexts::inside},
    {QStringLiteral("outside"), QStringLiteral("Вън"), TypableTemperature,
     &PartitionTexts::outside},
};

QString Quoted(const QString& text) {
  return QStringLiteral("„") + text + QStringLiteral("“");
}

QString PartitionPlace(qsizetype partition) {
  return QStringLiteral("преграда %1").arg(partition + 1);
}

QString LayerPlace(qsizetype partition, qsizetype layer) {
  return PartitionPlace(partition) + QStringLiteral(", слой %1").arg(layer + 1);
}

// A text of the object, if the key holds one.
std::optional<std::u16string> TextAt(const QJsonObject& object, const QString& key) {
  const QJsonValue value = object.value(key);
  if (!value.isString()) return std::nullopt;
  return value.toString().toStdU16String();
}

QString MissingText(const QString& place, const QString& key) {
  return place + QStringLiteral(": липсва текстът ") + Quoted(key) + QStringLiteral(".");
}

std::variant<LayerInput, FileProblem> ReadLayer(const QJsonValue& value, qsizetype partition,
                                                qsizetype index) {
  // Made only when something is wrong: most layers are read without it.
  const auto place = [&] { return LayerPlace(partition, index); };
  if (!value.isObject()) return place() + QStringLiteral(": слоят не е описан като обект.");
  const QJsonObject object = value.toObject();
  auto material = TextAt(object, MaterialKey);
  if (!material) return MissingText(place(), MaterialKey);
  auto thickness = TextAt(object, ThicknessKey);
  if (!thickness) return MissingText(place(), ThicknessKey);
  if (!TypableSize(*thickness)) {
    return place() + QStringLiteral(": дебелината ") + Quoted(ToQString(*thickness)) +
           QStringLiteral(" не може да се въведе в полето.");
  }
  return LayerInput{std::move(*material), std::move(*thickness)};
}

std::variant<PartitionInput, FileProblem> ReadPartition(const QJsonValue& value, qsizetype index) {
  const auto place = [index] { return PartitionPlace(index); };
  if (!value.isObject()) return place() + QStringLiteral(": преградата не е описана като обект.");
  const QJsonObject object = value.toObject();
  PartitionInput partition;
  for (const FieldKey& field : Fields) {
    auto text = TextAt(object, field.key);
    if (!text) return MissingText(place(), field.key);
    if (!field.typable(*text)) {
      return place() + QStringLiteral(": ") + Quoted(ToQString(*text)) +
             QStringLiteral(" не може да се въведе в полето ") + Quoted(field.shown) +
             QStringLiteral(".");
    }
    partition.texts.*field.text = std::move(*text);
  }
  const QJsonValue name = object.value(NameKey);
  if (!name.isUndefined()) {
    if (!name.isString()) return MissingText(place(), NameKey);
    partition.name = name.toString().toStdU16String();
    if (static_cast<std::size_t>(name.toString().toUcs4().size()) > MaxNameLength) {
      return place() + QStringLiteral(": името е по-дълго от %1 знака.").arg(MaxNameLength);
    }
  }
  const QJsonValue layers = object.value(LayersKey);
  if (!layers.isArray()) return MissingText(place(), LayersKey);
  const QJsonArray array = layers.toArray();
  if (array.size() > MaxLayers) {
    return place() + QStringLiteral(": има %1 слоя, а една преграда може да има най-много %2.")
                         .arg(array.size())
                         .arg(MaxLayers);
  }
  partition.layers.reserve(static_cast<std::size_t>(array.size()));
  for (qsizetype i = 0; i < array.size(); ++i) {
    auto layer = ReadLayer(array.at(i), index, i);
    if (auto* problem = std::get_if<FileProblem>(&layer)) return std::move(*problem);
    partition.layers.push_back(std::get<LayerInput>(std::move(layer)));
  }
  return partition;
}

bool IsUtf8(QByteArrayView bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString decoded = decoder.decode(bytes);
  return !decoder.hasError();
}

FileProblem JsonProblem(const QJsonParseError& error, qsizetype size) {
  switch (error.error) {
    case QJsonParseError::UnterminatedObject:
    case QJsonParseError::UnterminatedArray:
    case QJsonParseError::UnterminatedString:
    case QJsonParseError::MissingObject:
      return QStringLiteral("файлът е непълен: свършва, преди сградата да е описана цялата.");
    default:
      break;
  }
  if (error.offset >= size) {
    return QStringLiteral("файлът е непълен: свършва, преди сградата да е описана цялата.");
  }
  return QStringLiteral("файлът не е JSON (грешка при знак %1: %2).")
      .arg(error.offset + 1)
      .arg(error.errorString());
}

}  // namespace

std::variant<std::vector<PartitionInput>, FileProblem> ParseBuilding(QByteArrayView bytes) {
  const QString not_a_building = QStringLiteral("файлът не е сграда на Brevando.");
  if (bytes.size() > MaxBuildingFileBytes) {
    return QStringLiteral("файлът е по-голям от 64 MB.");
  }
  if (!IsUtf8(bytes)) return QStringLiteral("файлът не е в кодировка UTF-8.");
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(bytes.toByteArray(), &error);
  if (error.error != QJsonParseError::NoError) return JsonProblem(error, bytes.size());
  if (!document.isObject()) return not_a_building;
  const QJsonObject root = document.object();
  if (root.value(FormatKey).toString() != QLatin1String(BuildingFormat)) return not_a_building;
  const QJsonValue version = root.value(VersionKey);
  const double number = version.toDouble(-1);
  if (!version.isDouble() || number < 1 || number != static_cast<double>(version.toInteger())) {
    return QStringLiteral("файлът има неправилен номер на версията.");
  }
  if (version.toInteger() > BuildingVersion) {
    return QStringLiteral(
               "файлът е от по-нова версия на Brevando (версия %1 на файла, а тази "
               "програма чете до версия %2).")
        .arg(version.toInteger())
        .arg(BuildingVersion);
  }
  const QJsonValue partitions = root.value(PartitionsKey);
  if (!partitions.isArray()) return not_a_building;
  const QJsonArray array = partitions.toArray();
  if (array.size() > MaxBuildingPartitions) {
    return QStringLiteral("файлът има %1 прегради, а една сграда може да има най-много %2.")
        .arg(array.size())
        .arg(MaxBuildingPartitions);
  }
  std::vector<PartitionInput> read;
  read.reserve(static_cast<std::size_t>(array.size()));
  for (qsizetype i = 0; i < array.size(); ++i) {
    auto partition = ReadPartition(array.at(i), i);
    if (auto* problem = std::get_if<FileProblem>(&partition)) return std::move(*problem);
    read.push_back(std::get<PartitionInput>(std::move(partition)));
  }
  return read;
}

FileProblem FaultText(const BuildingFault& fault) {
  const auto partition = static_cast<qsizetype>(fault.partition);
  const auto layer = static_cast<qsizetype>(fault.layer);
  switch (fault.what) {
    case BuildingFault::What::UnknownMaterial:
      return LayerPlace(partition, layer) + QStringLiteral(": материалът не е от каталога.");
    case BuildingFault::What::ZeroThickness:
      return LayerPlace(partition, layer) + QStringLiteral(": дебелината е нула.");
    case BuildingFault::What::Partition:
      break;
  }
  const QString place = PartitionPlace(partition) + QStringLiteral(": ");
  switch (fault.fault) {
    case PartitionFault::NoLayer:
      return place + QStringLiteral("няма нито един слой.");
    case PartitionFault::TooManyLayers:
      return place + QStringLiteral("има повече от %1 слоя.").arg(MaxLayers);
    case PartitionFault::EqualTemperatures:
      return place + QStringLiteral("вътрешната и външната температури са равни.");
    case PartitionFault::NotCalculable:
    case PartitionFault::None:
      break;
  }
  return place + QStringLiteral("не може да се пресметне: числата са извън обхвата.");
}

std::variant<QByteArray, FileProblem, GivenUp> BuildingBytes(
    const Building& building, const std::function<bool(std::size_t written)>& keep_going) {
  constexpr std::size_t TellEvery = 256;
  const auto& records = building.Partitions();
  if (records.size() > static_cast<std::size_t>(MaxBuildingPartitions)) {
    return QStringLiteral("сградата има %1 прегради, а един файл може да побере най-много %2.")
        .arg(records.size())
        .arg(MaxBuildingPartitions);
  }
  QJsonArray partitions;
  bool named = false;
  for (std::size_t p = 0; p < records.size(); ++p) {
    if (keep_going && p % TellEvery == 0 && !keep_going(p)) return GivenUp{};
    const PartitionRecord& record = records[p];
    QJsonObject partition;
    for (const FieldKey& field : Fields)
      partition.insert(field.key, ToQString(record.texts.*field.text));
    QJsonArray layers;
    for (std::size_t i = 0; i < record.layer_lines.size(); ++i) {
      const auto layer = LayerInputOf(record.layer_lines[i]);
      if (!layer) {
        return LayerPlace(static_cast<qsizetype>(p), static_cast<qsizetype>(i)) +
               QStringLiteral(": материалът не е от каталога.");
      }
      layers.append(QJsonObject{{MaterialKey, ToQString(layer->material)},
                                {ThicknessKey, ToQString(layer->thickness)}});
    }
    partition.insert(LayersKey, layers);
    if (!record.name.empty()) {
      partition.insert(NameKey, ToQString(record.name));
      named = true;
    }
    partitions.append(partition);
  }
  const QJsonObject root{{FormatKey, QLatin1String(BuildingFormat)},
                         {VersionKey, named ? BuildingVersion : UnnamedBuildingVersion},
                         {PartitionsKey, partitions}};
  QByteArray bytes = QJsonDocument(root).toJson(QJsonDocument::Indented);
  if (bytes.size() > MaxBuildingFileBytes) {
    return QStringLiteral("сградата е твърде голяма за един файл: повече от 64 MB.");
  }
  return bytes;
}

std::variant<QByteArray, FileProblem> ReadBuildingFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return file.errorString();
  // Read one byte past the limit, so that a file that grows while it is read is still caught.
  QByteArray bytes = file.read(MaxBuildingFileBytes + 1);
  if (file.error() != QFileDevice::NoError) return file.errorString();
  if (bytes.size() > MaxBuildingFileBytes) return QStringLiteral("файлът е по-голям от 64 MB.");
  return bytes;
}

std::optional<FileProblem> WriteBuildingFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  // A write cut short by a full disk or a file size limit can leave Qt reporting success: what
  // reached the disk is counted before the file takes the place of the earlier one.
  if (file.write(bytes) != bytes.size() || !file.flush() || file.size() != bytes.size()) {
    const QString reason =
        file.error() != QFileDevice::NoError
            ? file.errorString()
            : QStringLiteral("файлът не можа да се запише целият: дискът може да е пълен.");
    file.cancelWriting();
    return reason;
  }
  if (!file.commit()) return file.errorString();
  return std::nullopt;
}

}  // namespace brevando
