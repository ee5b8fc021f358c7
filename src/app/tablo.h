// The main window: the task's input fields, the results of the last solve
// run, and the menu from which every command starts.
#pragma once

#include <memory>

#include <QMainWindow>

class QAction;
class QCloseEvent;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTimer;

namespace simpleks {

class AnalysisWindow;
class TransportWindow;
class MessageSink;
class PlaneWindow;
class SolveRun;
class StepsWindow;
class TIzmjena;
class TOProgramu;
class TPozovi;
class WidgetSolverWindow;
struct MainWindowTask;

class TTablo : public QMainWindow {
  Q_OBJECT

 public:
  // Every message of the window's commands goes to `messages`.
  explicit TTablo(MessageSink& messages);
  ~TTablo() override;

  // The forms created after the main window, which its commands show.
  void AttachForms(TPozovi& pozovi, TIzmjena& izmjena, TOProgramu& oprogramu);

  // Fill the dialogs' lists from the index; used by the commands that open them.
  void FillPozoviList();
  void FillIzmjenaList();

  // Clears every field and fills the four task fields, as "Ucitaj" of the
  // load-and-delete dialog does and as a file named at start does.
  void LoadTask(const MainWindowTask& task);

  QMenuBar* MainMenu1;
  QMenu* Zadatak;
  QAction* ZadNovi;
  QAction* ZadPozovi;
  QAction* ZadSnimi;
  QAction* ZadPromijeni;
  QAction* ZadObrisi;
  QAction* ZadModeli;  // the separator before the model files
  QAction* ZadUvezi;
  QAction* ZadIzvezi;
  QAction* ZadCrta;
  QAction* ZadIzlaz;
  QAction* Izracunaj;
  QAction* Koraci;
  QAction* Graficki;
  QAction* Analiza;
  QAction* Transport;
  QAction* OProg;

  QGroupBox* GroupBox1;
  QLabel* Label1;
  QLineEdit* Edit1;
  QLabel* Label2;
  QPlainTextEdit* Memo1;
  QLabel* Label3;
  QPlainTextEdit* Memo2;
  QLabel* Label4;
  QRadioButton* RadioButton1;
  QRadioButton* RadioButton2;
  QLineEdit* Edit2;

  QGroupBox* GroupBox2;
  QLabel* Label7;
  QPlainTextEdit* Memo3;
  QLabel* Label6;
  QPlainTextEdit* Memo4;
  QLabel* Label5;
  QLineEdit* Edit4;

  // Below the client area: a note on the result shown (that it is the exact
  // method's), which asks nothing of the user and so holds up nothing.
  QStatusBar* StatusBar1;
  QLabel* Napomena;

  // Not modal; each follows every solve run.
  StepsWindow* KoraciRjesavanja;
  PlaneWindow* GrafickaMetoda;
  AnalysisWindow* AnalizaOsjetljivosti;
  TransportWindow* TransportniProblem;

  // Shown over the results while a run that outlasts kProgressDelay goes on.
  QFrame* Napredak;
  QLabel* NapredakTekst;
  QPushButton* Prekini;

  // Whether a solve run goes on beside the window.
  bool SolveRunning() const { return run_ != nullptr; }
  // Waits for the run to end, handling events meanwhile (for tests and for
  // a host that must have the result); true once no run goes on.
  bool WaitForSolve(int timeout_ms);

 public slots:
  // Stops the run at its next pass boundary; the task fields stay as they
  // were and "Racunanje je prekinuto." is shown.
  void PrekiniClick();

 protected:
  // Closing the window stops a run that goes on, and a PDF being written
  // once the user agrees.
  void closeEvent(QCloseEvent* event) override;

 private slots:
  void ZadNoviClick();
  void ZadPozoviClick();
  void ZadSnimiClick();
  void ZadPromijeniClick();
  void ZadObrisiClick();
  void ZadUveziClick();
  void ZadIzveziClick();
  void ZadIzlazClick();
  void IzracunajClick();
  void KoraciClick();
  void GrafickiClick();
  void AnalizaClick();
  void TransportClick();
  void OProgClick();

 private:
  // Empties the seven fields of a task and its result: for a new task and
  // before a task is loaded, so nothing of the one before stays shown.
  void ClearTaskFields();
  void CreateTaskInput();
  void CreateResults();
  void CreateMenu();
  void CreateStatusLine();
  void SetTabOrder();
  void InstallKeyFilters();
  void CreateProgress();
  // While a run goes on, what would change the task or start another run
  // is disabled and the task fields are read-only.
  void SetRunning(bool running);
  void WatchRun();
  // Writes the run's fields and its note, shows its steps, picture and
  // analysis, and then its messages.
  void FinishRun();

  MessageSink& messages_;
  std::unique_ptr<SolveRun> run_;
  QTimer* run_timer_ = nullptr;
  std::unique_ptr<WidgetSolverWindow> solver_window_;
  TPozovi* pozovi_ = nullptr;
  TIzmjena* izmjena_ = nullptr;
  TOProgramu* oprogramu_ = nullptr;
};

}  // namespace simpleks
