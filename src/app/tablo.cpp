/*
 * Builds the main window and carries out its menu commands, above all the solver run.
 * IzracunajClick starts a SolveRun on a copy of the fields; a quick run is finished at once, a
 * longer one is polled by a timer through WatchRun. Either way FinishRun writes the results back
 * and passes one shared lesson to the side windows. The pointer run_ is the state these methods
 * share: it is set exactly while a run is pending. AttachForms must come before the commands that
 * open the attached dialogs, since these use its pointers unchecked.
 */
#include "app/tablo.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/analysis_window.h"
#include "app/izmjena_dialog.h"
#include "app/model_menu.h"
#include "app/o_programu.h"
#include "app/placement.h"
#include "app/plane_window.h"
#include "app/pozovi_dialog.h"
#include "app/solve_run.h"
#include "app/steps_window.h"
#include "app/transport_window.h"
#include "base/command_boundary.h"
#include "solver/messages.h"
#include "solver/run_control.h"
#include "solver/solve_command.h"
#include "solver/solver_state.h"
#include "store/task_dialogs.h"
#include "teaching/lesson.h"
#include "teaching/plane_picture.h"
#include "widgets/form_widgets.h"
#include "widgets/key_filters.h"
#include "widgets/key_press_filter.h"
#include "widgets/message_box.h"
#include "widgets/widget_solver_window.h"
#include "widgets/widget_text.h"

namespace simpleks {
namespace {

constexpr QSize kClientSize(507, 380);

// A run that ends sooner shows its result at once, as if it had run in the
// window; a longer one shows its progress and Prekini.
constexpr std::chrono::milliseconds kProgressDelay(300);
constexpr int kProgressInterval = 100;  // milliseconds
constexpr const char* kRunCancelled = "Racunanje je prekinuto.";
constexpr const char* kStopPdfQuestion =
    "PDF se jos zapisuje. Prekinuti zapisivanje i zatvoriti program?";

// Radio buttons with the same parent exclude each other by Qt's default, so the max and min
// buttons need no button group.
QRadioButton* AddRadioButton(QWidget* parent, const char* name, QRect geometry,
                             const QString& caption) {
  auto* button = new QRadioButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(geometry);
  return button;
}

// The action belongs to the menu it is added to. Put straight into the menu bar, as Izracunaj is,
// it runs on a click instead of opening a menu.
QAction* AddAction(QWidget* menu, const char* name, const QString& caption) {
  auto* action = new QAction(caption, menu);
  action->setObjectName(QString::fromLatin1(name));
  menu->addAction(action);
  return action;
}

// The note a run leaves below its results. The note goes with the results:
// a run refused before it reached them (a field left empty) leaves both as
// they were, and gives nothing.
std::optional<QString> NoteOfRun(const std::vector<std::pair<MessageKind, std::string>>& shown) {
  // The caller tells three results apart: nullopt keeps the old note, an empty string clears it,
  // and a text replaces it. A run that showed no messages therefore clears the note.
  if (!shown.empty() && shown.front().second == msg::kEnterTask) return std::nullopt;
  for (const auto& message : shown)
    if (message.second == kExactResultNote) return QString::fromLatin1(kExactResultNote);
  return QString();
}

}  // namespace

// Defined where solve_run.h is included, because deleting a SolveRun through its unique_ptr needs
// the complete type.
TTablo::~TTablo() = default;

// The order matters: the tab order, the key filters and the solver window all take pointers to
// fields, so the fields are created first. The side windows get this window as their parent and
// are deleted with it.
TTablo::TTablo(MessageSink& messages)
    : QMainWindow(nullptr, TitleBarWithoutMaximize(Qt::Window)), messages_(messages) {
  setObjectName(QStringLiteral("Tablo"));
  setWindowTitle(QStringLiteral("Linearno programiranje, Simpleks metoda"));
  PlaceForm(this, kClientSize, QPoint(192, 104));

  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("ClientArea"));
  client->setFixedSize(kClientSize);
  setCentralWidget(client);

  CreateTaskInput();
  CreateResults();
  CreateMenu();
  CreateStatusLine();
  CreateProgress();
  SetTabOrder();
  InstallKeyFilters();
  // Only the max button is handed over; as the two buttons exclude each other, its state also
  // tells when min is chosen.
  solver_window_ = std::make_unique<WidgetSolverWindow>(
      SolverFields{Edit1, Memo1, Edit2, Memo3, Memo4, Edit4, RadioButton1});
  KoraciRjesavanja = new StepsWindow(messages_, this);
  GrafickaMetoda = new PlaneWindow(this);
  AnalizaOsjetljivosti = new AnalysisWindow(this);
  TransportniProblem = new TransportWindow(this, messages_);
  // The picture follows the method the steps show.
  connect(KoraciRjesavanja, &StepsWindow::MethodShown, this,
          [this](std::shared_ptr<const Lesson> lesson) {
            // An empty lesson leaves the picture as it stands, such as the one ZadNoviClick sets.
            if (lesson) GrafickaMetoda->ShowPicture(DrawPlane(*lesson));
          });

  // The menu bar stands above the client area; the user cannot resize either.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  Edit1->setFocus();
}

void TTablo::CreateTaskInput() {
  GroupBox1 =
      AddGroupBox(centralWidget(), "GroupBox1", {16, 16, 233, 345}, QStringLiteral("Unos zadatka"));
  Label1 = AddLabel(GroupBox1, "Label1", {8, 24}, QStringLiteral("Broj zadatka"));
  Edit1 = AddEdit(GroupBox1, "Edit1", {136, 24, 89, 21});
  Label2 = AddLabel(GroupBox1, "Label2", {8, 56},
                    QStringLiteral("Ogranicenja (Nap.: ne unosite xj>=0 j=1..n !)"));
  Memo1 = AddMemo(GroupBox1, "Memo1", {8, 72, 217, 89});
  Label3 = AddLabel(GroupBox1, "Label3", {8, 176},
                    QStringLiteral("Opis problema (unijeti tekst zadatka):"));
  Memo2 = AddMemo(GroupBox1, "Memo2", {8, 192, 217, 89});
  Label4 = AddLabel(GroupBox1, "Label4", {8, 288}, QStringLiteral("Funkcija cilja:"));
  RadioButton1 = AddRadioButton(GroupBox1, "RadioButton1", {104, 288, 41, 17}, "max");
  RadioButton2 = AddRadioButton(GroupBox1, "RadioButton2", {168, 288, 41, 17}, "min");
  // Radio buttons start unchecked, so one is chosen here. ClearTaskFields and LoadTask leave the
  // pair alone.
  RadioButton1->setChecked(true);
  Edit2 = AddEdit(GroupBox1, "Edit2", {8, 304, 217, 21});
}

void TTablo::CreateResults() {
  GroupBox2 = AddGroupBox(centralWidget(), "GroupBox2", {264, 16, 225, 345},
                          QStringLiteral("Rezultati izracunavanja"));
  Label7 = AddLabel(GroupBox2, "Label7", {24, 24}, QString::fromLatin1(kMemo3Caption));
  Memo3 = AddMemo(GroupBox2, "Memo3", {24, 40, 185, 89});
  Label6 = AddLabel(GroupBox2, "Label6", {24, 144}, QString::fromLatin1(kMemo4Caption));
  Memo4 = AddMemo(GroupBox2, "Memo4", {24, 160, 185, 113});
  Label5 = AddLabel(GroupBox2, "Label5", {24, 288}, QString::fromLatin1(kEdit4Caption));
  Edit4 = AddEdit(GroupBox2, "Edit4", {24, 304, 185, 21});
  // The results are read-only for good, so SetRunning has to lock and unlock only the input
  // fields. Code can still write to them.
  Memo3->setReadOnly(true);
  Memo4->setReadOnly(true);
  Edit4->setReadOnly(true);
}

void TTablo::CreateMenu() {
  MainMenu1 = menuBar();
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  Zadatak = MainMenu1->addMenu(QStringLiteral("&Zadatak"));
  Zadatak->setObjectName(QStringLiteral("Zadatak"));
  ZadNovi = AddAction(Zadatak, "ZadNovi", QStringLiteral("&Novi"));
  ZadPozovi = AddAction(Zadatak, "ZadPozovi", QStringLiteral("&Pozovi..."));
  ZadSnimi = AddAction(Zadatak, "ZadSnimi", QStringLiteral("&Snimi"));
  ZadPromijeni = AddAction(Zadatak, "ZadPromijeni", QStringLiteral("P&romijeni..."));
  ZadObrisi = AddAction(Zadatak, "ZadObrisi", QStringLiteral("&Obrisi..."));
  ZadModeli = Zadatak->addSeparator();
  ZadModeli->setObjectName(QStringLiteral("ZadModeli"));
  ZadUvezi = AddAction(Zadatak, "ZadUvezi", QStringLiteral("&Uvezi model (LP/MPS)..."));
  ZadIzvezi = AddAction(Zadatak, "ZadIzvezi", QStringLiteral("Izvezi &LP..."));
  ZadCrta = Zadatak->addSeparator();
  ZadCrta->setObjectName(QStringLiteral("ZadCrta"));
  ZadIzlaz = AddAction(Zadatak, "ZadIzlaz", QStringLiteral("&Izlaz"));
  // From here on the actions go into the menu bar itself, beside the Zadatak menu.
  Izracunaj = AddAction(MainMenu1, "Izracunaj", QStringLiteral("&Izracunaj"));
  Koraci = AddAction(MainMenu1, "Koraci", QStringLiteral("&Koraci..."));
  Graficki = AddAction(MainMenu1, "Graficki", QStringLiteral("&Graficki..."));
  Analiza = AddAction(MainMenu1, "Analiza", QStringLiteral("&Analiza..."));
  Transport = AddAction(MainMenu1, "Transport", QStringLiteral("&Transport..."));
  OProg = AddAction(MainMenu1, "OProg", QStringLiteral("O Programu"));

  connect(ZadNovi, &QAction::triggered, this, &TTablo::ZadNoviClick);
  connect(ZadPozovi, &QAction::triggered, this, &TTablo::ZadPozoviClick);
  connect(ZadSnimi, &QAction::triggered, this, &TTablo::ZadSnimiClick);
  connect(ZadPromijeni, &QAction::triggered, this, &TTablo::ZadPromijeniClick);
  connect(ZadObrisi, &QAction::triggered, this, &TTablo::ZadObrisiClick);
  connect(ZadUvezi, &QAction::triggered, this, &TTablo::ZadUveziClick);
  connect(ZadIzvezi, &QAction::triggered, this, &TTablo::ZadIzveziClick);
  connect(ZadIzlaz, &QAction::triggered, this, &TTablo::ZadIzlazClick);
  connect(Izracunaj, &QAction::triggered, this, &TTablo::IzracunajClick);
  connect(Koraci, &QAction::triggered, this, &TTablo::KoraciClick);
  connect(Graficki, &QAction::triggered, this, &TTablo::GrafickiClick);
  connect(Analiza, &QAction::triggered, this, &TTablo::AnalizaClick);
  connect(Transport, &QAction::triggered, this, &TTablo::TransportClick);
  connect(OProg, &QAction::triggered, this, &TTablo::OProgClick);
}

// The window grows by the line. The note is wider than the window, so the
// line holds two lines of text, always: the window keeps its size when a
// note comes or goes.
void TTablo::CreateStatusLine() {
  StatusBar1 = statusBar();
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setSizeGripEnabled(false);
  Napomena = new QLabel(StatusBar1);
  Napomena->setObjectName(QStringLiteral("Napomena"));
  Napomena->setWordWrap(true);
  // Ignored keeps a long note from asking for more width, which would stretch the window because
  // its layout follows the size hints.
  Napomena->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  // With a line spacing of 16 pixels this gives 2 * 16 + 4 = 36.
  Napomena->setFixedHeight(2 * Napomena->fontMetrics().lineSpacing() + 4);
  StatusBar1->addWidget(Napomena, 1);
}

void TTablo::CreateProgress() {
  Napredak = new QFrame(centralWidget());
  Napredak->setObjectName(QStringLiteral("Napredak"));
  Napredak->setFrameShape(QFrame::Panel);
  Napredak->setFrameShadow(QFrame::Raised);
  Napredak->setAutoFillBackground(true);
  NapredakTekst = new QLabel(Napredak);
  NapredakTekst->setObjectName(QStringLiteral("NapredakTekst"));
  // Wide enough for the longest text on one line, the check's last pass,
  // and centred over the client area.
  const QString longest = QString::fromStdString(ProgressText(RunStage::Exact, kPassLimit));
  // A text 300 pixels wide gives 324. The result stays between 209 and 507 - 16 = 491, so the
  // panel keeps within the client area.
  const int width = std::clamp(NapredakTekst->fontMetrics().horizontalAdvance(longest) + 24, 209,
                               kClientSize.width() - 16);
  // A width of 324 puts the left edge at (507 - 324) / 2 = 91, and the button below at (324 - 81)
  // / 2 = 121 inside the panel.
  Napredak->setGeometry((kClientSize.width() - width) / 2, 150, width, 81);
  NapredakTekst->setGeometry(8, 8, width - 16, 34);
  NapredakTekst->setWordWrap(true);
  Prekini =
      AddButton(Napredak, "Prekini", {(width - 81) / 2, 46, 81, 25}, QStringLiteral("&Prekini"));
  connect(Prekini, &QPushButton::clicked, this, &TTablo::PrekiniClick);
  // A child widget would otherwise appear together with the window; SetRunning shows the panel
  // when a run needs it.
  Napredak->hide();
  run_timer_ = new QTimer(this);
  run_timer_->setInterval(kProgressInterval);
  connect(run_timer_, &QTimer::timeout, this, &TTablo::WatchRun);
}

void TTablo::SetTabOrder() {
  QWidget* const order[] = {Edit1,        Memo1, Memo2, Edit2, RadioButton1,
                            RadioButton2, Memo3, Memo4, Edit4};
  // Links each field to the one before it, 8 calls for 9 fields. By order of creation the radio
  // buttons would come before Edit2.
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void TTablo::InstallKeyFilters() {
  KeyPressFilter::Install(Edit1, FilterTaskNumberKey, messages_);
  KeyPressFilter::Install(Memo1, FilterMainMemoKey, messages_);
}

// Keeps plain pointers and takes no ownership, so the dialogs must live as long as this window may
// open them. The load target captures this window, so it must not be called after the window is
// gone.
void TTablo::AttachForms(TPozovi& pozovi, TIzmjena& izmjena, TOProgramu& oprogramu) {
  pozovi_ = &pozovi;
  izmjena_ = &izmjena;
  oprogramu_ = &oprogramu;
  pozovi_->SetLoadTarget([this](const MainWindowTask& task) { LoadTask(task); });
}

// Called by ZadPozoviClick before each opening, so the dialog gets a fresh list rather than the
// one from last time.
void TTablo::FillPozoviList() { pozovi_->SetEntries(ListTasksToLoad(messages_)); }

void TTablo::FillIzmjenaList() { izmjena_->SetEntries(ListTasksToChange(messages_)); }

// Empties the results and the note along with the input, since they speak of the task being
// replaced.
void TTablo::ClearTaskFields() {
  Edit1->clear();
  Edit2->clear();
  Memo1->clear();
  Memo2->clear();
  Memo3->clear();
  Memo4->clear();
  Edit4->clear();
  Napomena->clear();
}

// Clears first, so that no result of the previous task stays beside the new one.
void TTablo::LoadTask(const MainWindowTask& task) {
  ClearTaskFields();
  SetEditText(*Edit1, task.edit1);
  SetBoxText(*Memo1, task.memo1);
  SetBoxText(*Memo2, task.memo2);
  SetEditText(*Edit2, task.edit2);
}

void TTablo::ZadNoviClick() {
  RunCommand(messages_, [&] {
    ClearTaskFields();
    // The side windows no longer speak of the task that was there.
    PlanePicture nothing;
    // The picture window takes no empty lesson as the other two do, but a picture that holds only
    // a sentence.
    nothing.sentence = kNothingToDraw;
    GrafickaMetoda->ShowPicture(std::move(nothing));
    AnalizaOsjetljivosti->ShowLesson(nullptr);
    KoraciRjesavanja->ShowLesson(nullptr);
  });
}

void TTablo::ZadPozoviClick() {
  RunCommand(messages_, [&] {
    FillPozoviList();
    pozovi_->ClearFields();
    // Blocks until the dialog closes. A task chosen there arrives through the load target set in
    // AttachForms, that is, in LoadTask.
    pozovi_->exec();
  });
}

// Opens the same dialog as "Pozovi...": loading and deleting share it.
void TTablo::ZadObrisiClick() { ZadPozoviClick(); }

void TTablo::ZadUveziClick() {
  RunCommand(messages_, [&] { AskAndImportModel(*this, messages_); });
}

void TTablo::ZadIzveziClick() {
  RunCommand(messages_, [&] { AskAndExportLp(*this, messages_); });
}

void TTablo::ZadSnimiClick() {
  MainWindowTask task{EditText(*Edit1), BoxText(*Memo1), BoxText(*Memo2), EditText(*Edit2)};
  // The trimmed task number and objective go back into their fields also
  // when writing the index fails after the task file was written.
  auto show_trimmed = [&] {
    // A field is rewritten only if its text differs: " 12 " becomes "12", while a number without
    // blanks is left untouched.
    if (EditText(*Edit1) != task.edit1) SetEditText(*Edit1, task.edit1);
    if (EditText(*Edit2) != task.edit2) SetEditText(*Edit2, task.edit2);
  };
  RunCommand(messages_, [&] {
    try {
      SaveTask(task, messages_);
    } catch (...) {
      show_trimmed();
      // Passed on so that RunCommand still handles the failure; the catch is there only to update
      // the fields first.
      throw;
    }
    show_trimmed();
  });
}

void TTablo::ZadPromijeniClick() {
  RunCommand(messages_, [&] {
    FillIzmjenaList();
    izmjena_->ClearFields();
    izmjena_->exec();
  });
}

void TTablo::ZadIzlazClick() { QApplication::quit(); }

// The run is watched for the steps window, the picture and the analysis,
// which follow it. It runs beside the window on a copy of the fields
// (solve_run.h).
void TTablo::IzracunajClick() {
  // One run at a time: replacing a pending run_ would destroy it.
  if (run_) return;
  RunCommand(messages_, [&] { run_ = std::make_unique<SolveRun>(solver_window_->Copy()); });
  // Still null if copying the fields or starting the run threw an exception, which RunCommand has
  // dealt with by then.
  if (!run_) return;
  // Holds the window up for at most 300 ms. A run that is done by then never shows the progress
  // panel, which would only flicker.
  if (run_->WaitFor(kProgressDelay)) {
    FinishRun();
    return;
  }
  SetRunning(true);
  // SetRunning has just cleared the progress text; this fills it now instead of at the first tick,
  // 100 ms later.
  WatchRun();
  run_timer_->start();
}

void TTablo::WatchRun() {
  // A tick may come when no run is pending, so the pointer is tested first.
  if (!run_) return;
  if (run_->Done()) {
    FinishRun();
    return;
  }
  NapredakTekst->setText(QString::fromStdString(run_->Progress()));
}

void TTablo::FinishRun() {
  run_timer_->stop();
  // Empties run_ before anything else happens. The message boxes below process events, and a tick
  // or a click during them must not find this run pending and finish it again. The local pointer
  // keeps the outcome alive until the method returns.
  const std::unique_ptr<SolveRun> run = std::move(run_);
  SetRunning(false);
  SolveRun::Outcome& outcome = run->Result();
  // A cancelled run leaves the old results, the note and the side windows as they were.
  if (outcome.cancelled) {
    messages_.ShowMessage(MessageKind::Information, kRunCancelled);
    return;
  }
  RunCommand(messages_, [&] {
    // Rethrows here what the run caught, inside RunCommand, so it is handled like a failure of the
    // command itself.
    if (outcome.fault) std::rethrow_exception(outcome.fault);
    solver_window_->WriteFrom(outcome.window);
    const auto& shown = outcome.window.Messages();
    if (const std::optional<QString> note = NoteOfRun(shown)) Napomena->setText(*note);
    auto lesson = std::make_shared<Lesson>(std::move(outcome.lesson));
    // The solver's copy does not supply this text, so it is read from the description field. That
    // field is locked while the progress panel is up, so it still belongs to the task that was
    // solved.
    for (int i = 0; i < BoxLineCount(*Memo2); ++i)
      lesson->description.push_back(BoxLine(*Memo2, i));
    GrafickaMetoda->ShowPicture(DrawPlane(*lesson));
    AnalizaOsjetljivosti->ShowLesson(lesson);
    // The steps window comes last of the three because the pointer is moved into it; the picture
    // and the analysis need the lesson before that.
    KoraciRjesavanja->ShowLesson(std::move(lesson));
    // Last: a message box waits for the user, and the side windows must not
    // show the task before meanwhile.
    for (const auto& [kind, text] : shown)
      if (text != kExactResultNote) messages_.ShowMessage(kind, text);
  });
}

void TTablo::PrekiniClick() {
  // Only asks the run to stop. The panel stays until a later tick finds the run done and FinishRun
  // reports the cancellation.
  if (run_) run_->Cancel();
}

// Keeps the window alive while waiting, and returns true once no run is pending, which includes
// the case that none was started. On a timeout it returns false and the run goes on.
bool TTablo::WaitForSolve(int timeout_ms) {
  QElapsedTimer waited;
  waited.start();
  while (run_ && waited.elapsed() < timeout_ms) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    // Tested again because the events just processed may include the tick that finished the run
    // and emptied run_.
    if (run_ && run_->WaitFor(std::chrono::milliseconds(20))) FinishRun();
  }
  return !run_;
}

// Locks the input while a run works on its copy, so that the results written back match the task
// on screen. The text fields become read-only rather than disabled and can still be selected and
// copied. Export, exit and the side windows stay available.
void TTablo::SetRunning(bool running) {
  for (QAction* action :
       {ZadNovi, ZadPozovi, ZadSnimi, ZadPromijeni, ZadObrisi, ZadUvezi, Izracunaj})
    action->setEnabled(!running);
  for (QLineEdit* edit : {Edit1, Edit2}) edit->setReadOnly(running);
  for (QPlainTextEdit* memo : {Memo1, Memo2}) memo->setReadOnly(running);
  for (QRadioButton* button : {RadioButton1, RadioButton2}) button->setEnabled(!running);
  NapredakTekst->clear();
  Napredak->setVisible(running);
  // Lifts the panel above the group boxes it overlaps.
  if (running) Napredak->raise();
}

void TTablo::closeEvent(QCloseEvent* event) {
  if (KoraciRjesavanja->PdfRunning()) {
    // Answering no keeps the window open and lets both the PDF and a pending run continue.
    if (!AskDaNe(this, QStringLiteral("Sacuvaj kao PDF"), QString::fromLatin1(kStopPdfQuestion))) {
      event->ignore();
      return;
    }
    KoraciRjesavanja->StopPdf();
  }
  // Checked after the question, since a tick may finish the run while that box is open.
  if (run_) {
    // Cancelling first keeps the wait in reset() short. The outcome is discarded without a
    // message, as FinishRun is not called.
    run_->Cancel();
    run_timer_->stop();
    run_.reset();  // waits for the run's thread, which stops at its next pass boundary
    // Leaves the fields unlocked and the panel hidden in case the window is shown again.
    SetRunning(false);
  }
  QMainWindow::closeEvent(event);
}

void TTablo::KoraciClick() { ShowBeside(KoraciRjesavanja, this, SideSlot::Beside); }

void TTablo::GrafickiClick() { ShowBeside(GrafickaMetoda, this, SideSlot::Under); }

void TTablo::AnalizaClick() { ShowBeside(AnalizaOsjetljivosti, this, SideSlot::Across); }

// Uses the same slot as the analysis window.
void TTablo::TransportClick() { ShowBeside(TransportniProblem, this, SideSlot::Across); }

void TTablo::OProgClick() {
  RunCommand(messages_, [&] { oprogramu_->exec(); });
}

}  // namespace simpleks
