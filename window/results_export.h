#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <QStringList>

class QAbstractItemView;
class QGroupBox;
class QLabel;
class QPrinter;

namespace brevando {

struct PrintedText {
  QString text;
  QFont font;
};

// A printed page of results: a heading, the lines of the results list and, when the window shows
// one, the total under its caption, each in the font the window shows it in.
struct ResultsPage {
  PrintedText heading;
  QStringList lines;
  QFont line_font;
  PrintedText total_caption;
  PrintedText total;  // empty text: no total is shown
};

// Prints the page, starting a new sheet whenever the lines need one.
void PrintResults(const ResultsPage& page, QPrinter& printer);

// The ways the results leave the program as text: the clipboard and the printed page. The list's
// lines and selection stay as they are.
class ResultsExport : public QObject {
  Q_OBJECT

 public:
  // frame names the results in the heading; total_caption and total are the labels of the sum.
  ResultsExport(QAbstractItemView& list, const QGroupBox& frame, const QLabel& total_caption,
                const QLabel& total);

  ResultsPage Page() const;
  void Copy() const;
  void Print() const;  // through the standard print dialog, which also prints to a PDF file

 private:
  QAbstractItemView& list_;
  const QGroupBox& frame_;
  const QLabel& total_caption_;
  const QLabel& total_;
};

}  // namespace brevando
