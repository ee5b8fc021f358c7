// "Koraci rjesavanja": the last solve run page by page, as a student works
// it on paper, with the verdict on the last page. Not modal: it stays open
// beside the main window and follows every solve run.
#pragma once

#include <array>
#include <memory>

#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;
class QListWidget;
class QProgressDialog;
class QPushButton;
class QRadioButton;
class QTableView;
class QTextBrowser;
class QThread;

namespace simpleks {

class MessageSink;
class TableauModel;
enum class NumberMode;
enum class PdfOutcome;
struct Lesson;
struct PdfProgress;

class StepsWindow : public QWidget {
  Q_OBJECT

 public:
  StepsWindow(MessageSink& messages, QWidget* parent = nullptr);
  ~StepsWindow() override;

  // Shows a new run from its first page, by the method chosen; none shows
  // that no run is there yet.
  void ShowLesson(std::shared_ptr<const Lesson> lesson);
  // The lesson shown: the run's, or the same task by the method chosen.
  const Lesson* Shown() const { return lesson_.get(); }

  int PageCount() const;
  int CurrentPage() const;
  void ShowPage(int index);
  NumberMode Mode() const;
  // The rich text of the page shown: its heading and reasons, or the verdict.
  QString PageHtml() const;
  // The tableau of the page shown (empty on the verdict).
  const TableauModel& Tableau() const { return *tableau_; }
  // Every page, and the picture with the path of the pages when there is
  // one, into a PDF, on the calling thread; false when the file cannot be
  // written.
  bool WritePdf(const QString& path) const;
  // The same on a thread of its own, with a progress dialog that can stop
  // it; a failure is told by a message.
  void StartPdf(const QString& path);
  bool PdfRunning() const { return pdf_thread_ != nullptr; }
  // Stops a write that goes on and waits for it, without a word: the file
  // is left as it was before the write.
  void StopPdf();

  QLabel* Header;
  QListWidget* PassList;
  QLabel* Title;
  QTableView* Grid;
  QTextBrowser* Page;
  QPushButton* Previous;
  QPushButton* Next;
  QRadioButton* Fractions;
  QRadioButton* Decimals;
  // "M-metoda" (the main window's run), "Dvofazna metoda", "Dualna simpleks
  // metoda", in the order of Method.
  QComboBox* MethodChoice;
  QPushButton* SavePdf;

 signals:
  // Another method's lesson is shown (or the main run's again), for the
  // picture to draw its path.
  void MethodShown(std::shared_ptr<const Lesson> lesson);

 private slots:
  void SavePdfClick();

 private:
  void CreateHeadings();
  void CreatePage();
  void CreateButtons();
  void LayOut();
  void ConnectButtons();
  void Refill(bool keep_page);
  // The list of pages of lesson_, at the page of `pass` (0: the first) or
  // at the verdict.
  void Fill(int pass, bool verdict);
  void MethodChanged();
  void SetColumnWidths();
  // Before the window is first shown: wide enough for the run's tableaux,
  // their ratio column included, as far as the screen allows.
  void FitDefaultWidth();
  void ShowPdfProgress(const QString& name);
  // Waits for the write's thread and lets go of it; how the write ended.
  PdfOutcome EndPdf();
  void FinishPdf();

  MessageSink& messages_;
  std::shared_ptr<const Lesson> main_lesson_;               // the main window's run
  std::array<std::shared_ptr<const Lesson>, 3> by_method_;  // made when first chosen
  std::shared_ptr<const Lesson> lesson_;                    // the one shown
  TableauModel* tableau_;
  QString page_html_;
  QThread* pdf_thread_ = nullptr;
  QProgressDialog* pdf_dialog_ = nullptr;
  std::shared_ptr<PdfProgress> pdf_progress_;
  std::shared_ptr<int> pdf_outcome_;
};

inline constexpr const char* kPdfNotWritten = "PDF fajl nije moguce zapisati!";

}  // namespace simpleks
