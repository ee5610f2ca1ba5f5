/*
 * Turns a building into JSON and back, and words what goes wrong as a sentence that names the
 * partition and layer where it can. Reading takes two steps: ReadBuildingFile fetches the bytes
 * under a size limit, then ParseBuilding checks them from the outside in, down to the texts of
 * each layer. Saving runs the other way, from BuildingBytes to WriteBuildingFile. Both directions
 * share the same keys and field table. A failure travels as the Fault alternative of an Outcome,
 * and the first one found ends the work.
 */
#include "building_file.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QUtf8StringView>
#include <QtGlobal>
#include <algorithm>
#include <cerrno>
#include <utility>
#include <variant>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "file_reason.h"
#include "key_rules.h"
#include "qt_text.h"
#include "replacing_file.h"

namespace brevando {
namespace {

// The reader and the writer both use these keys, so changing one makes files saved earlier
// unreadable.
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
  // A pointer to member, so that one loop can fill or save whichever text the entry names.
  std::u16string PartitionTexts::*text;
};

// The order decides which fault is reported when several fields are wrong. An entry added here
// becomes required in the file, since ReadPartition refuses a partition that lacks it.
const FieldKey Fields[] = {
    {QStringLiteral("length"), QStringLiteral("Дължина"), TypableSize, &PartitionTexts::length},
    {QStringLiteral("height"), QStringLiteral("Височина/Ширина"), TypableSize,
     &PartitionTexts::height},
    {QStringLiteral("inside"), QStringLiteral("Вътре"), TypableTemperature,
     &PartitionTexts::inside},
    {QStringLiteral("outside"), QStringLiteral("Вън"), TypableTemperature,
     &PartitionTexts::outside},
};

// Control characters from the file are shown as \uXXXX, never as they are.
QString Quoted(const QString& text) {
  QString shown = QStringLiteral("„");
  for (const QChar c : text) {
    if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control) {
      shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    } else {
      shown += c;
    }
  }
  return shown + QStringLiteral("“");
}

// Indexes count from 0 and messages from 1: partition 0 is shown as „преграда 1“.
QString PartitionPlace(qsizetype partition) {
  return QStringLiteral("преграда %1").arg(partition + 1);
}

QString LayerPlace(qsizetype partition, qsizetype layer) {
  return PartitionPlace(partition) + QStringLiteral(", слой %1").arg(layer + 1);
}

// The text the key holds; or, when it holds none, that it is missing or not a text.
Outcome<std::u16string> TextAt(const QJsonObject& object, const QString& key,
                               const QString& place) {
  // An absent key gives an undefined value, while a JSON null is a value of the wrong type, so the
  // two get different messages.
  const QJsonValue value = object.value(key);
  if (value.isString()) return value.toString().toStdU16String();
  if (value.isUndefined()) {
    return Fault{place + QStringLiteral(": липсва текстът ") + Quoted(key) + QStringLiteral(".")};
  }
  return Fault{place + QStringLiteral(": ") + Quoted(key) + QStringLiteral(" трябва да е текст.")};
}

Fault Problem(QString reason) {
  return Fault{std::move(reason)};
}

QString TooLarge() {
  return QStringLiteral("файлът е по-голям от %1.").arg(MaxBuildingFileSize());
}

// The indexes serve the messages alone. The material may be any text at this stage; one outside
// the catalogue is a BuildingFault, which FaultText puts into words.
Outcome<LayerInput> ReadLayer(const QJsonValue& value, qsizetype partition, qsizetype index) {
  const QString place = LayerPlace(partition, index);
  if (!value.isObject()) return Problem(place + QStringLiteral(": слоят не е описан като обект."));
  const QJsonObject object = value.toObject();
  auto material = TextAt(object, MaterialKey, place);
  if (auto* fault = std::get_if<Fault>(&material)) return std::move(*fault);
  auto thickness = TextAt(object, ThicknessKey, place);
  if (auto* fault = std::get_if<Fault>(&thickness)) return std::move(*fault);
  // A reference into the outcome, so the text is checked in place and moved out once, at the
  // return.
  auto& typed = std::get<std::u16string>(thickness);
  if (!TypableSize(typed)) {
    return Problem(place + QStringLiteral(": дебелината ") + Quoted(ToQString(typed)) +
                   QStringLiteral(" не може да се въведе в полето."));
  }
  return LayerInput{std::get<std::u16string>(std::move(material)), std::move(typed)};
}

Outcome<PartitionInput> ReadPartition(const QJsonValue& value, qsizetype index) {
  const QString place = PartitionPlace(index);
  if (!value.isObject()) {
    return Problem(place + QStringLiteral(": преградата не е описана като обект."));
  }
  const QJsonObject object = value.toObject();
  PartitionInput partition;
  for (const FieldKey& field : Fields) {
    auto text = TextAt(object, field.key, place);
    if (auto* fault = std::get_if<Fault>(&text)) return std::move(*fault);
    auto& typed = std::get<std::u16string>(text);
    if (!field.typable(typed)) {
      return Problem(place + QStringLiteral(": ") + Quoted(ToQString(typed)) +
                     QStringLiteral(" не може да се въведе в полето ") + Quoted(field.shown) +
                     QStringLiteral("."));
    }
    partition.texts.*field.text = std::move(typed);
  }
  const QJsonValue name = object.value(NameKey);
  // The name is the one optional key: when absent it stays empty, but a null or a number is
  // refused.
  if (!name.isUndefined()) {
    if (!name.isString()) {
      return Problem(place + QStringLiteral(": ") + Quoted(NameKey) +
                     QStringLiteral(" трябва да е текст."));
    }
    partition.name = name.toString().toStdU16String();
    // The length is counted in code points, not UTF-16 units, so a character stored as a surrogate
    // pair counts as one.
    if (static_cast<std::size_t>(name.toString().toUcs4().size()) > MaxNameLength) {
      return Problem(place + QStringLiteral(": името е по-дълго от %1 знака.").arg(MaxNameLength));
    }
  }
  const QJsonValue layers = object.value(LayersKey);
  // A missing key and a value that is no list share this answer. An empty list passes; a partition
  // without layers has its own fault, PartitionFault::NoLayer.
  if (!layers.isArray()) {
    return Problem(place + QStringLiteral(": липсва списъкът ") + Quoted(LayersKey) +
                   QStringLiteral("."));
  }
  const QJsonArray array = layers.toArray();
  if (array.size() > MaxLayers) {
    return Problem(place +
                   QStringLiteral(": има %1 слоя, а една преграда може да има най-много %2.")
                       .arg(array.size())
                       .arg(MaxLayers));
  }
  partition.layers.reserve(static_cast<std::size_t>(array.size()));
  for (qsizetype i = 0; i < array.size(); ++i) {
    auto layer = ReadLayer(array.at(i), index, i);
    if (auto* fault = std::get_if<Fault>(&layer)) return std::move(*fault);
    partition.layers.push_back(std::get<LayerInput>(std::move(layer)));
  }
  return partition;
}

// Where the parser stopped, as a line and a character of that line, both from 1.
QString Position(const QByteArray& bytes, qsizetype offset) {
  // The offset is clamped because first() must not be asked for more bytes than there are.
  const QByteArrayView before = QByteArrayView(bytes).first(std::min(offset, bytes.size()));
  const qsizetype line_start = before.lastIndexOf('\n') + 1;
  qsizetype column = 1;
  // Each character of UTF-8 has one byte that is no continuation byte.
  for (const char byte : before.sliced(line_start)) {
    // A Cyrillic letter takes two bytes, of which the second has the form 10xxxxxx and is passed
    // over, so the letter counts once.
    if ((static_cast<unsigned char>(byte) & 0xc0) != 0x80) ++column;
  }
  return QStringLiteral("ред %1, знак %2").arg(before.count('\n') + 1).arg(column);
}

Fault JsonProblem(const QJsonParseError& error, const QByteArray& bytes) {
  const Fault incomplete =
      Problem(QStringLiteral("файлът е непълен: свършва, преди сградата да е описана цялата."));
  // These errors are taken as a file cut short, whatever offset the parser gives.
  switch (error.error) {
    case QJsonParseError::UnterminatedObject:
    case QJsonParseError::UnterminatedArray:
    case QJsonParseError::UnterminatedString:
    case QJsonParseError::MissingObject:
      return incomplete;
    default:
      break;
  }
  // Any other error placed at the end of the bytes also means that the text ran out.
  if (error.offset >= bytes.size()) return incomplete;
  // Both arguments go in by one call, so a percent sign in the parser's message is not taken for a
  // place marker.
  return Problem(QStringLiteral("файлът не е JSON (%1: %2).")
                     .arg(Position(bytes, error.offset), error.errorString()));
}

}  // namespace

QString MaxBuildingFileSize() {
  return QStringLiteral("%1 MB").arg(MaxBuildingFileBytes / (1024 * 1024));
}

Outcome<std::vector<PartitionInput>> ParseBuilding(const QByteArray& bytes) {
  const Fault not_a_building = Problem(QStringLiteral("файлът не е сграда на Brevando."));
  if (bytes.size() > MaxBuildingFileBytes) return Problem(TooLarge());
  if (bytes.isEmpty()) return Problem(QStringLiteral("файлът е празен."));
  // Checked ahead of the parser, so that a wrong encoding gets its own message and Position can
  // rely on well-formed characters.
  if (!QUtf8StringView(bytes).isValidUtf8()) {
    return Problem(QStringLiteral("файлът не е в кодировка UTF-8."));
  }
  QJsonParseError error;
  // The document's own tree, and its root object, go as soon as the partitions are read.
  std::optional<QJsonDocument> document = QJsonDocument::fromJson(bytes, &error);
  if (error.error != QJsonParseError::NoError) return JsonProblem(error, bytes);
  if (!document->isObject()) return not_a_building;
  QJsonObject root = document->object();
  document.reset();
  // A missing format, or one that is not a text, reads as an empty string and needs no test of its
  // own.
  if (root.value(FormatKey).toString() != QLatin1String(BuildingFormat)) return not_a_building;
  const QJsonValue version = root.value(VersionKey);
  const double number = version.toDouble(-1);
  // The number must be whole and at least 1. For 1.5 toInteger gives its default of 0, the two
  // differ and the file is refused; 2 equals its integer and goes on.
  if (!version.isDouble() || number < 1 || number != static_cast<double>(version.toInteger())) {
    return Problem(QStringLiteral("файлът има неправилен номер на версията."));
  }
  // Versions up to BuildingVersion all take the same path below; what sets them apart is left to
  // the optional name.
  if (version.toInteger() > BuildingVersion) {
    return Problem(QStringLiteral("файлът е от по-нова версия на Brevando (версия %1 на файла, а "
                                  "тази програма чете до версия %2).")
                       .arg(version.toInteger())
                       .arg(BuildingVersion));
  }
  const QJsonValue partitions = root.value(PartitionsKey);
  // The array lives on through partitions, so it can still be read after the root is emptied.
  root = QJsonObject();
  if (!partitions.isArray()) return not_a_building;
  const QJsonArray array = partitions.toArray();
  // The limit comes before the reserve, so the count in the file cannot ask for more room than a
  // full building needs.
  if (array.size() > MaxBuildingPartitions) {
    return Problem(QStringLiteral("файлът има %1 прегради, а една сграда може да има най-много %2.")
                       .arg(array.size())
                       .arg(MaxBuildingPartitions));
  }
  std::vector<PartitionInput> read;
  read.reserve(static_cast<std::size_t>(array.size()));
  for (qsizetype i = 0; i < array.size(); ++i) {
    auto partition = ReadPartition(array.at(i), i);
    if (auto* fault = std::get_if<Fault>(&partition)) return std::move(*fault);
    read.push_back(std::get<PartitionInput>(std::move(partition)));
  }
  return read;
}

Fault FaultText(const BuildingFault& fault) {
  const auto partition = static_cast<qsizetype>(fault.partition);
  const auto layer = static_cast<qsizetype>(fault.layer);
  // The first switch settles faults of a single layer; the others go on to the second, where the
  // layer index is not used.
  switch (fault.what) {
    case BuildingFault::What::UnknownMaterial:
      return Problem(LayerPlace(partition, layer) +
                     QStringLiteral(": материалът не е от каталога."));
    case BuildingFault::What::ZeroThickness:
      return Problem(LayerPlace(partition, layer) + QStringLiteral(": дебелината е нула."));
    case BuildingFault::What::Partition:
      break;
  }
  const QString place = PartitionPlace(partition) + QStringLiteral(": ");
  switch (fault.fault) {
    case PartitionFault::NoLayer:
      return Problem(place + QStringLiteral("няма нито един слой."));
    case PartitionFault::TooManyLayers:
      return Problem(place + QStringLiteral("има повече от %1 слоя.").arg(MaxLayers));
    case PartitionFault::EqualTemperatures:
      return Problem(place + QStringLiteral("вътрешната и външната температури са равни."));
    case PartitionFault::NotCalculable:
    // None falls through to the last message, so the function has a text to return for this value
    // too.
    case PartitionFault::None:
      break;
  }
  return Problem(place + QStringLiteral("не може да се пресметне: числата са извън обхвата."));
}

// There are three results: the bytes, an empty optional when keep_going asked to stop, or a Fault.
// An empty keep_going means that nobody is asked.
Outcome<std::optional<QByteArray>> BuildingBytes(
    const Building& building, const std::function<bool(std::size_t written)>& keep_going) {
  const auto& records = building.Partitions();
  // The same limit as in ParseBuilding, so a file is not written with more partitions than can be
  // read back.
  if (records.size() > static_cast<std::size_t>(MaxBuildingPartitions)) {
    return Problem(
        QStringLiteral("сградата има %1 прегради, а един файл може да побере най-много %2.")
            .arg(records.size())
            .arg(MaxBuildingPartitions));
  }
  QJsonArray partitions;
  bool named = false;
  for (std::size_t p = 0; p < records.size(); ++p) {
    // The first question comes at 0, before any partition is converted, and then once every
    // ProgressStep partitions. Nobody is asked during the conversion to text below.
    if (keep_going && p % ProgressStep == 0 && !keep_going(p)) return std::nullopt;
    const PartitionRecord& record = records[p];
    QJsonObject partition;
    for (const FieldKey& field : Fields)
      partition.insert(field.key, ToQString(record.texts.*field.text));
    QJsonArray layers;
    for (const LayerInput& layer : record.layers) {
      layers.append(QJsonObject{{MaterialKey, ToQString(layer.material)},
                                {ThicknessKey, ToQString(layer.thickness)}});
    }
    partition.insert(LayersKey, layers);
    // An empty name is left out, and ReadPartition turns the missing key back into an empty name.
    if (!record.name.empty()) {
      partition.insert(NameKey, ToQString(record.name));
      named = true;
    }
    partitions.append(partition);
  }
  const QJsonDocument document(
      QJsonObject{{FormatKey, QLatin1String(BuildingFormat)},
                  {VersionKey, named ? BuildingVersion : UnnamedBuildingVersion},
                  {PartitionsKey, partitions}});
  // The document keeps its own hold on the array; this one is no longer needed.
  partitions = QJsonArray();
  QByteArray bytes = document.toJson(QJsonDocument::Indented);
  // A building that opened always saves: the compact form is half as large.
  if (bytes.size() > MaxBuildingFileBytes) {
    // The indented text is let go first, so that the two forms are not held in memory together.
    bytes = QByteArray();
    bytes = document.toJson(QJsonDocument::Compact);
  }
  if (bytes.size() > MaxBuildingFileBytes) {
    return Problem(QStringLiteral("сградата е твърде голяма за един файл: повече от %1.")
                       .arg(MaxBuildingFileSize()));
  }
  return std::optional<QByteArray>(std::move(bytes));
}

namespace {

// Opens the file for reading without waiting for a writer, and checks what it is and its size
// before a byte is read.
Outcome<qint64> OpenChecked(QFile& file, const QString& path) {
  // Cleared so that a failure which sets no errno is not explained by one left from an earlier
  // call.
  errno = 0;
#ifdef Q_OS_UNIX
  // The file is opened first and examined through its handle, so the checks and the later reading
  // concern the same file even if the path is replaced meanwhile. O_CLOEXEC keeps the handle from
  // programs started by this one.
  const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (handle < 0) return Problem(FileSystemReason(errno));
  // AutoCloseHandle hands the descriptor to the QFile, so the returns after this block need no
  // close; when open fails it is still ours to close.
  if (!file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(handle);
    return Problem(FileSystemReason(file, errno));
  }
  struct stat status {};
  if (::fstat(handle, &status) != 0) return Problem(FileSystemReason(errno));
  // The kind of file is settled before the size is used, since st_size tells the length of the
  // content for regular files but not for every special one.
  if (auto special = SpecialFileFault(static_cast<unsigned>(status.st_mode))) return *special;
  const qint64 size = status.st_size;
#else
  if (!QFileInfo::exists(path)) return Problem(FileSystemReason(ENOENT));
  // Without a handle to ask, the path itself has to be examined before it is opened.
  if (auto special = SpecialFileFault(path)) return *special;
  file.setFileName(path);
  if (!file.open(QIODevice::ReadOnly)) return Problem(FileSystemReason(file, errno));
  const qint64 size = file.size();
#endif
  if (size > MaxBuildingFileBytes) return Problem(TooLarge());
  return size;
}

}  // namespace

// Opens the file just as ReadBuildingFile does, so it gives the same faults for a file that cannot
// be opened or is too large; the file is closed on return.
Outcome<qint64> BuildingFileSize(const QString& path) {
  QFile file;
  return OpenChecked(file, path);
}

Outcome<QByteArray> ReadBuildingFile(const QString& path) {
  QFile file;
  const auto size = OpenChecked(file, path);
  if (const auto* fault = std::get_if<Fault>(&size)) return *fault;
  const qint64 expected = std::get<qint64>(size);
  // The buffer starts with undefined content; it is returned only when all the expected bytes have
  // been read into it.
  QByteArray bytes(expected, Qt::Uninitialized);
  qint64 got = 0;
  // One read may give fewer bytes than asked for, so the loop goes on until the size is reached,
  // the file ends or an error comes.
  while (got < expected) {
    errno = 0;
    const qint64 read = file.read(bytes.data() + got, expected - got);
    if (read < 0) return Problem(FileSystemReason(file, errno));
    if (read == 0) break;
    got += read;
  }
  char more = 0;
  // With 100 bytes expected, stopping at 80 means the file shrank, and a further byte after 100
  // means it grew. An empty file passes as empty bytes, which ParseBuilding then refuses with its
  // own message.
  if (got != expected || file.read(&more, 1) != 0) {
    return Problem(QStringLiteral("файлът се промени, докато се четеше."));
  }
  return bytes;
}

// Each step runs only if the one before it succeeded, so Commit is not reached after a failed Open
// or Write, and the first fault is the one returned.
Outcome<Done> WriteBuildingFile(const QString& path, const QByteArray& bytes) {
  ReplacingFile file(path);
  auto done = file.Open();
  if (std::holds_alternative<Done>(done)) done = file.Write(bytes);
  if (std::holds_alternative<Done>(done)) done = file.Commit();
  return done;
}

}  // namespace brevando
