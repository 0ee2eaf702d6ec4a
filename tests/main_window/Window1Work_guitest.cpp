/*
 * Drives the main window with simulated keys and clicks and checks what becomes of the matrix
 * fields, results list, notes, menu bar, clipboard, saved files and splitter. The fixture puts its
 * own Alt-key source and save dialog in place before it asks for the window, and gives the earlier
 * ones back at the end. Many tests enter one diagonal matrix, press Calculate and compare with the
 * rows and notes written out below. A calculation appends to the list and the notes, so the
 * expected totals grow with the number of presses. The save tests start with one calculation
 * already made and read the written file back.
 */
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QWindow>

#include "app/Aboutwindow.h"
#include "app/FileTypes1.h"
#include "framework/Clipboard.h"
#include "framework/GuiTestSupport.h"
#include "main_window/Window1.h"

namespace {

const QString kNotEnough =
    QStringLiteral("There are not enough entries to do a calculation. Nothing was changed");
const QString kNoMatrix = QStringLiteral("The clipboard does not contain a recognizable matrix!");

// The diagonal matrix 1, 2, 3, whose rows and notes are known exactly.
const char* const kDiagonal[9] = {"1", "0", "0", "0", "2", "0", "0", "0", "3"};
// The cells are the row number, the eigenvalue, its three direction components, trend and plunge,
// with the largest eigenvalue first. The 3 stands in the third row and column of the matrix, so
// the first row has eigenvalue 3 with the vector 0, 0, 1.
const char* const kDiagonalRows[3][7] = {
    {"1", "3", "0", "0", "1", "090", "090"},
    {"2", "2", "0", "1", "0", "090", "000"},
    {"3", "1", "1", "0", "0", "000", "000"},
};
// For the diagonal 1, 2, 3 the invariants are 1 + 2 + 3 = 6, -(1*2 + 1*3 + 2*3) = -11 and 1*2*3 =
// 6. The text starts without a line break, so it joins directly onto whatever the notes already
// hold.
const QString kDiagonalNotes = QStringLiteral(
    "Matrix as entered:\n\n"
    "\t1\t0\t0\n\t0\t2\t0\n\t0\t0\t3\n\n"
    "1st invariant = \t6\n"
    "2nd invariant = \t-11\n"
    "3rd invariant = \t6\n"
    "(to normalize the eigenvalues to 1, divide each by the 1st invariant)\n");

// Holds the window together with what a user would supply while it runs: whether Alt is down and
// which path the save dialog gives. The two callbacks read these members at the time of the call,
// so a test can change them between one action and the next.
class Window1WorkTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        // This source is separate from the modifiers of a simulated key event. A test that presses
        // Alt+Return has to set both, the member here and the modifier on the key.
        previousAlt_ = Keyboard::SetAltKeySource([this] { return alt; });
        // Keeps what the dialog was asked to show and answers at once with savePath. An empty path
        // stands for a cancelled dialog.
        previousSaveDialog_ =
            SetSaveDialogPresenter([this](const QString& filters, const QString& defaultName) {
                dialogFilters = filters;
                dialogDefaultName = defaultName;
                return savePath;
            });
        window = Window1();
        ShowAndActivate(*window);
    }

    // Both callbacks hold a pointer to this fixture, so they have to be replaced before it is
    // destroyed; a later test would otherwise call into an object that is gone.
    void TearDown() override {
        Keyboard::SetAltKeySource(previousAlt_);
        SetSaveDialogPresenter(previousSaveDialog_);
        GuiTest::TearDown();
    }

    // The parameter is a reference to an array of exactly nine, so a shorter list doesn't compile.
    // Texts count from 0 and fields from 1: field 5 takes texts[4]. Setting a text this way
    // mirrors nothing, which lets a test enter a matrix that isn't symmetric.
    void EnterMatrix(const char* const (&texts)[9]) const {
        for (int field = 1; field <= 9; ++field) {
            window->MatrixField(field).Text(QString::fromUtf8(texts[field - 1]));
        }
    }

    QStringList Fields() const {
        QStringList texts;
        for (int field = 1; field <= 9; ++field) texts << window->MatrixField(field).Text();
        return texts;
    }

    // Reads seven cells even while the list shows five, so the hidden trend and plunge are
    // compared too.
    QStringList Row(std::int64_t row) const {
        QStringList cells;
        for (int column = 0; column < 7; ++column) cells << window->Listbox1().Cell(row, column);
        return cells;
    }

    static QStringList Expected(const char* const (&cells)[7]) {
        QStringList texts;
        for (const char* cell : cells) texts << QString::fromUtf8(cell);
        return texts;
    }

    // The cast isn't checked at run time: it relies on the list being built on a QTreeWidget and
    // has to change if that widget does.
    QTreeWidget* Tree() const { return static_cast<QTreeWidget*>(window->Listbox1().Widget()); }

    QPlainTextEdit* Notes() const {
        return static_cast<QPlainTextEdit*>(window->TextArea1().Widget());
    }

    void ClickCalculate() const {
        QTest::mouseClick(window->PushButton1().Widget(), Qt::LeftButton);
    }

    // Events are processed after the click, so that work it has queued, such as a move of the
    // focus, is done before the test looks at the result.
    void Click(RectControl& control) const {
        QTest::mouseClick(control.Widget(), Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    // Turns Qt's focus widget into the window's own control object, so tests can compare it by
    // address with the control they expect.
    RectControl* Focused() const { return window->ControlByWidget(QApplication::focusWidget()); }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const {
        PressKey(window->Widget(), key, modifiers);
    }

    static QLineEdit* Edit(TextField& field) { return qobject_cast<QLineEdit*>(field.Widget()); }

    QMenuBar* Bar() const { return static_cast<QMainWindow*>(window->Widget())->menuBar(); }

    // The menu of the bar whose text is given, opened with the mouse.
    void ClickMenu(const QString& text) const {
        for (QAction* action : Bar()->actions()) {
            if (action->text() == text) {
                // The geometry is in the bar's coordinates, but the click goes to the native
                // window, so the point is mapped to the window first. Qt then finds the widget
                // under the mouse itself, as it does for a real click.
                const QPoint at = Bar()->actionGeometry(action).center();
                QTest::mouseClick(window->Widget()->windowHandle(), Qt::LeftButton, {},
                                  Bar()->mapTo(window->Widget(), at));
                return;
            }
        }
        // Reached when no menu matched. The text must be given with its ampersand, as in "&Edit".
        // The failure is recorded but the test goes on.
        ADD_FAILURE() << "no menu " << text.toStdString();
    }

    // The word class is needed because the function Window1() hides the type of the same name.
    class Window1* window = nullptr;
    bool alt = false;
    QString savePath;
    QString dialogFilters;
    QString dialogDefaultName;

private:
    Keyboard::AltKeySource previousAlt_;
    SaveDialogPresenter previousSaveDialog_;
};

// --- Calculate ---

TEST_F(Window1WorkTest, ClickingCalculateWritesRowsAndAppendsNotesAfterTheUsersText) {
    EnterMatrix(kDiagonal);
    window->TextArea1().AppendText(QStringLiteral("my notes"));
    ClickCalculate();

    EXPECT_TRUE(messages.isEmpty());
    // Three eigenvalue rows and one blank row make four per calculation. A fatal check, since the
    // lines below read rows 0 to 3.
    ASSERT_EQ(window->Listbox1().ListCount(), 4);
    for (int row = 0; row < 3; ++row) EXPECT_EQ(Row(row), Expected(kDiagonalRows[row])) << row;
    EXPECT_EQ(Row(3), QStringList(7, QString()));
    EXPECT_EQ(window->Listbox1().ColumnCount(), 5);
    EXPECT_EQ(window->TextArea1().Text(), QStringLiteral("my notes") + kDiagonalNotes);
}

// Return and the keypad's Enter press Calculate from every control but the
// notes area, where Return types a line break; Alt held gives seven columns.
TEST_F(Window1WorkTest, ReturnAndEnterPressCalculateFromEveryControlButTheNotes) {
    EnterMatrix(kDiagonal);
    // The presses cover the first, middle and last matrix field, the list and the button, with
    // Return, the keypad's Enter and Alt+Return among them.
    const struct {
        RectControl* control;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } presses[] = {
        {&window->TextField9(), Qt::Key_Return, {}},
        {&window->TextField1(), Qt::Key_Enter, Qt::KeypadModifier},
        {&window->TextField5(), Qt::Key_Return, Qt::AltModifier},
        {&window->Listbox1(), Qt::Key_Return, {}},
        {&window->Listbox1(), Qt::Key_Enter, Qt::KeypadModifier},
        {&window->Listbox1(), Qt::Key_Return, Qt::AltModifier},
        {&window->PushButton1(), Qt::Key_Return, {}},
    };
    // Running totals, since a press adds to the results and clears nothing: after the third press
    // the list must have 12 rows and the notes three copies of the text. A press that calculated
    // twice or not at all fails at its own step.
    std::int64_t rows = 0;
    QString notes;
    for (const auto& press : presses) {
        // The number of columns follows the Alt source, so it has to agree with the modifier that
        // the key event carries.
        alt = press.modifiers.testFlag(Qt::AltModifier);
        press.control->SetFocus();
        Key(press.key, press.modifiers);
        rows += 4;
        notes += kDiagonalNotes;
        const std::string name = press.control->Name().toStdString();
        EXPECT_EQ(window->Listbox1().ListCount(), rows) << name << " " << press.key;
        EXPECT_EQ(window->Listbox1().ColumnCount(), alt ? 7 : 5) << name;
    }
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(window->TextArea1().Text(), notes);

    window->TextArea1().SetFocus();
    // The cursor goes to the end first, so that the line break lands after the last calculated
    // line, where the check expects it.
    Key(Qt::Key_End, Qt::ControlModifier);
    Key(Qt::Key_Return);
    EXPECT_EQ(window->Listbox1().ListCount(), rows);
    EXPECT_EQ(window->TextArea1().Text(), notes + u'\n');
}

// Trend and plunge are written while hidden and show once Alt asks for them.
TEST_F(Window1WorkTest, AltShowsSevenColumnsWithTheCellsWrittenWhileFiveWereShown) {
    EnterMatrix(kDiagonal);
    ClickCalculate();
    // Columns count from 0, so 5 and 6 are trend and plunge.
    EXPECT_TRUE(Tree()->isColumnHidden(5));
    EXPECT_TRUE(Tree()->isColumnHidden(6));

    alt = true;
    ClickCalculate();
    EXPECT_EQ(window->Listbox1().ColumnCount(), 7);
    EXPECT_EQ(window->Listbox1().Heading(5), QStringLiteral("Trend"));
    EXPECT_EQ(window->Listbox1().Heading(6), QStringLiteral("Plunge"));
    // Two calculations make eight rows. Item 0 read below belongs to the first one, made while
    // five columns were shown, so its trend and plunge must have been written then.
    ASSERT_EQ(Tree()->topLevelItemCount(), 8);
    for (int column = 5; column <= 6; ++column) {
        EXPECT_FALSE(Tree()->isColumnHidden(column));
        EXPECT_EQ(Tree()->headerItem()->text(column), window->Listbox1().Heading(column));
        EXPECT_EQ(Tree()->topLevelItem(0)->text(column),
                  QString::fromUtf8(kDiagonalRows[0][column]));
    }

    alt = false;
    ClickCalculate();
    EXPECT_EQ(window->Listbox1().ColumnCount(), 5);
    EXPECT_TRUE(Tree()->isColumnHidden(5));
}

// The list shows about four rows and the notes about seven lines. A press
// whose results land below them brings them into view when the end was in
// view, and changes no focus, selection or cursor; a list or notes scrolled
// up to earlier results stay where they are. Notes whose last line is in view
// after typing at their end follow too.
TEST_F(Window1WorkTest, NewResultsComeIntoViewWhereTheEndWasInView) {
    QPlainTextEdit* notes = Notes();
    QScrollBar* notesBar = notes->verticalScrollBar();
    QScrollBar* listBar = Tree()->verticalScrollBar();
    // Pending events run first, so that a scroll or layout still waiting is finished. The viewport
    // has to contain the whole rectangle of the last row; a row cut off at the edge doesn't count
    // as shown.
    const auto lastRowShown = [this] {
        QCoreApplication::processEvents();
        const QTreeWidgetItem* last = Tree()->topLevelItem(Tree()->topLevelItemCount() - 1);
        return Tree()->viewport()->rect().contains(Tree()->visualItemRect(last));
    };
    window->TextArea1().AppendText(QStringLiteral("my notes"));
    QTextCursor cursor = notes->textCursor();
    // Position 5 lies inside "my notes", far from the end. If the notes were scrolled by moving
    // the user's cursor, it would no longer be found here.
    cursor.setPosition(5);
    notes->setTextCursor(cursor);
    EnterMatrix(kDiagonal);
    window->TextField9().SetFocus();
    Key(Qt::Key_Return);
    // Selected after the first press, so that the two presses in the loop have a selection they
    // could disturb.
    Tree()->topLevelItem(1)->setSelected(true);

    for (int press = 2; press <= 3; ++press) {
        Key(Qt::Key_Return);
        ASSERT_EQ(Tree()->topLevelItemCount(), 4 * press);
        EXPECT_TRUE(lastRowShown()) << press;
        EXPECT_GT(notesBar->maximum(), 0);
        EXPECT_EQ(notesBar->value(), notesBar->maximum()) << press;
    }
    EXPECT_EQ(Focused(), &window->TextField9());
    EXPECT_EQ(Tree()->selectedItems(), QList<QTreeWidgetItem*>{Tree()->topLevelItem(1)});
    EXPECT_EQ(notes->textCursor().position(), 5);
    EXPECT_FALSE(notes->textCursor().hasSelection());

    // Both bars are moved away from the end, the list to 1 and the notes to 2. The next press adds
    // results below, and neither value may change.
    listBar->setValue(1);
    notesBar->setValue(2);
    Key(Qt::Key_Return);
    EXPECT_FALSE(lastRowShown());
    EXPECT_EQ(listBar->value(), 1);
    EXPECT_EQ(notesBar->value(), 2);

    // Typing at the end shows the last line, wherever that leaves the bar.
    window->TextArea1().SetFocus();
    Key(Qt::Key_End, Qt::ControlModifier);
    // The notes were left scrolled up at 2, so it is the typing that brings their end back into
    // view before the next calculation.
    QTest::keyClicks(notes, QStringLiteral("my note"));
    Key(Qt::Key_Return);
    QTest::keyClicks(notes, QStringLiteral("more"));
    Key(Qt::Key_Return);
    ClickCalculate();
    EXPECT_EQ(notesBar->value(), notesBar->maximum());
}

TEST_F(Window1WorkTest, RefusedEntriesShowTheMessageAndChangeNothing) {
    struct Case {
        const char* fields[9];
        QString message;
    };
    // Fields run row by row, so "abc" in field 5 is the entry in row 2, column 2 that the message
    // names.
    const Case cases[] = {
        {{"", "", "", "", "", "", "", "", ""}, kNotEnough},
        {{"1", "0", "0", "0", "abc", "0", "0", "0", "3"},
         QStringLiteral("The entry in row 2, column 2 (\"abc\") is not a number. "
                        "Nothing was changed")},
    };
    window->TextArea1().AppendText(QStringLiteral("kept"));
    for (const Case& c : cases) {
        // Messages collect from one case to the next, and the check below expects exactly one.
        messages.clear();
        EnterMatrix(c.fields);
        alt = true;
        ClickCalculate();
        EXPECT_EQ(messages, QStringList{c.message});
        EXPECT_EQ(window->Listbox1().ListCount(), 0);
        EXPECT_EQ(window->TextArea1().Text(), QStringLiteral("kept"));
        // The column switch comes first and stands.
        EXPECT_EQ(window->Listbox1().ColumnCount(), 7);
    }
}

// A field holds what it is given at any length, and the notes show it whole.
TEST_F(Window1WorkTest, ALongEntryIsKeptWholeAndShownWholeInTheNotes) {
    EnterMatrix(kDiagonal);
    // The text has 40001 characters, more than the 32767 that a QLineEdit takes by default, so a
    // field left at that limit would cut it. The trailing spaces don't change the number: the
    // entry still counts as 2 in the row checked at the end.
    const QString longEntry = QStringLiteral("2") + QString(40000, u' ');
    Clipboard().Text(longEntry);
    window->TextField5().SetFocus();
    // The paste has to replace the old "2"; without the selection it would be added to it.
    window->TextField5().SelectAll();
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window->TextField5().Text(), longEntry);

    ClickCalculate();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(window->TextArea1().Text().contains(QStringLiteral("\t0\t") + longEntry +
                                                    QStringLiteral("\t0\n")));
    EXPECT_EQ(Row(1), Expected(kDiagonalRows[1]));
}

// --- Matrix fields ---

TEST_F(Window1WorkTest, LeavingAnOffDiagonalFieldByAClickMirrorsItsTextEmptyTextToo) {
    // The mirror field starts with another text, and in the second round it holds " 1.5 ", so an
    // empty text that wasn't copied over would show. The spaces must arrive too: the mirror takes
    // the text as typed, not the number.
    window->TextField4().Text(QStringLiteral("9"));
    for (const QString& text : {QStringLiteral(" 1.5 "), QString()}) {
        window->TextField2().SetFocus();
        window->TextField2().Text(text);
        Click(window->TextArea1());
        EXPECT_EQ(window->TextField4().Text(), text);
        EXPECT_EQ(Focused(), &window->TextArea1());
    }
}

TEST_F(Window1WorkTest, LeavingTheOtherOffDiagonalFieldsMirrorsThemBack) {
    // A field and its mirror have row and column exchanged: field 4 is row 2, column 1, and field
    // 2 is row 1, column 2. Unlike fields 3 and 6, these keep the focus where the click put it.
    const int pairs[][2] = {{4, 2}, {7, 3}, {8, 6}};
    for (const auto& pair : pairs) {
        TextField& left = window->MatrixField(pair[0]);
        left.SetFocus();
        QTest::keyClicks(left.Widget(), QStringLiteral("-%1").arg(pair[0]));
        Click(window->TextArea1());
        EXPECT_EQ(window->MatrixField(pair[1]).Text(), QStringLiteral("-%1").arg(pair[0]));
        EXPECT_EQ(Focused(), &window->TextArea1()) << pair[0];
    }
}

// TextField3 jumps to TextField5 and TextField6 to TextField9, however the
// user leaves it.
TEST_F(Window1WorkTest, LeavingTheLastUpperFieldOfARowAnyWayJumpsToTheNextDiagonalField) {
    struct Jump {
        int from, mirror, to;
    };
    // Field 3 ends row 1, mirrors to field 7 and goes on to field 5; field 6 ends row 2, mirrors
    // to field 8 and goes on to field 9.
    for (const Jump jump : {Jump{3, 7, 5}, Jump{6, 8, 9}}) {
        TextField& from = window->MatrixField(jump.from);
        TextField& to = window->MatrixField(jump.to);
        // Shift+Tab and the two clicks head for somewhere other than the target, so ending there
        // shows that the jump overrides where the user was going.
        const std::function<void()> leaveBy[] = {
            [this] { Key(Qt::Key_Tab); },
            [this] { Key(Qt::Key_Tab, Qt::ShiftModifier); },
            [this] { Click(window->TextField1()); },
            [this] { Click(window->TextArea1()); },
        };
        for (const auto& leave : leaveBy) {
            // The target gets a text before the field is left, since an empty one couldn't show
            // that the jump selects the whole content.
            to.Text(QStringLiteral("2.5"));
            from.SetFocus();
            from.Text(QStringLiteral("7"));
            leave();
            QCoreApplication::processEvents();
            EXPECT_EQ(Focused(), &to) << jump.from;
            EXPECT_EQ(Edit(to)->selectedText(), QStringLiteral("2.5")) << jump.from;
            EXPECT_EQ(window->MatrixField(jump.mirror).Text(), QStringLiteral("7"));
        }
    }
}

// The click that leaves the field may land on the jump target itself: the
// target's text is still selected whole, and typing replaces it.
TEST_F(Window1WorkTest, AClickIntoTheJumpTargetLeavesItsWholeTextSelected) {
    for (const auto& [from, to] : {std::pair{3, 5}, std::pair{6, 9}}) {
        TextField& target = window->MatrixField(to);
        target.Text(QStringLiteral("4"));
        window->MatrixField(from).SetFocus();
        // Sent through the native window at a point near the target's left edge. A plain click
        // there would set the caret and drop the selection, so the "4" can be selected afterwards
        // only if the jump's selection outlasts the click.
        QTest::mouseClick(window->Widget()->windowHandle(), Qt::LeftButton, {},
                          target.Widget()->mapTo(window->Widget(), QPoint(6, 11)));
        EXPECT_EQ(Focused(), &target) << to;
        EXPECT_EQ(Edit(target)->selectedText(), QStringLiteral("4")) << to;
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("8"));
        EXPECT_EQ(target.Text(), QStringLiteral("8")) << to;

        // Any later click places the caret as usual.
        QTest::mouseClick(window->Widget()->windowHandle(), Qt::LeftButton, {},
                          target.Widget()->mapTo(window->Widget(), QPoint(60, 11)));
        // The click at x = 60 falls to the right of the single "8" and puts the caret after it, so
        // the "0" is added and gives "80". Had the text been selected again, "0" would have
        // replaced it.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0"));
        EXPECT_EQ(target.Text(), QStringLiteral("80")) << to;
    }
}

TEST_F(Window1WorkTest, LeavingADiagonalFieldChangesNoOtherField) {
    // Nine different texts, so that a mirrored value shows up in whichever field it lands.
    const char* const distinct[9] = {"a", "b", "c", "d", "e", "f", "g", "h", "i"};
    for (int field : {1, 5, 9}) {
        EnterMatrix(distinct);
        // Coming from the notes, the test leaves no matrix field on its way to the diagonal one,
        // so no mirror or jump can happen before the part under test.
        window->TextArea1().SetFocus();
        TextField& diagonal = window->MatrixField(field);
        diagonal.SetFocus();
        QTest::keyClicks(diagonal.Widget(), QStringLiteral("x"));
        Click(window->TextArea1());
        QStringList others = Fields();
        EXPECT_EQ(others[field - 1], QString::fromUtf8(distinct[field - 1]) + "x");
        // The typed field gets its first letter back in the copy, so that one comparison covers
        // the eight others.
        others[field - 1] = QString::fromUtf8(distinct[field - 1]);
        EXPECT_EQ(others, QStringList({"a", "b", "c", "d", "e", "f", "g", "h", "i"})) << field;
        EXPECT_EQ(Focused(), &window->TextArea1()) << field;
    }
}

// --- The menu bar and the fields ---

// The menu bar taking the keyboard (Alt alone, Alt and a menu's letter, or
// Escape out of a menu opened with the mouse) is no leaving of the field: no
// mirror, no jump, and the selection is there when the keyboard comes back.
TEST_F(Window1WorkTest, TheMenuBarTakingTheKeyboardIsNoLeavingOfAField) {
    const std::function<void()> visitTheMenuBar[] = {
        [this] {
            // The first Alt gives the keyboard to the menu bar and the second takes it away again.
            Key(Qt::Key_Alt);
            Key(Qt::Key_Alt);
        },
        [this] {
            // Alt+E opens the Edit menu. The first Escape closes it and leaves the keyboard with
            // the bar; the second gives it back to the field.
            Key(Qt::Key_E, Qt::AltModifier);
            Key(Qt::Key_Escape);
            Key(Qt::Key_Escape);
        },
        [this] {
            ClickMenu(QStringLiteral("&Edit"));
            Key(Qt::Key_Escape);
            Key(Qt::Key_Escape);
        },
    };
    int way = 0;
    for (const auto& visit : visitTheMenuBar) {
        ++way;
        // Field 7 mirrors field 3. It holds "7" while field 3 holds "123", so a mirror made during
        // the visit would change it.
        window->TextField7().Text(QStringLiteral("7"));
        window->TextField3().SetFocus();
        window->TextField3().Text(QStringLiteral("123"));
        // Start 1 and length 2 select "23" of "123", a part of the text, so a selection that was
        // lost or made anew over the whole text would differ.
        Edit(window->TextField3())->setSelection(1, 2);
        visit();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << way;
        EXPECT_EQ(Focused(), &window->TextField3()) << way;
        EXPECT_EQ(Edit(window->TextField3())->selectedText(), QStringLiteral("23")) << way;
        EXPECT_EQ(window->TextField7().Text(), QStringLiteral("7")) << way;
    }
}

// Another window taking the keyboard while the menu bar has it (the About
// window clicked, or the save dialog that Ctrl+S opens, cancelled) ends the
// menu bar's turn: once the window is active again, the field has the keyboard
// and its selection back, and it was never left.
TEST_F(Window1WorkTest, AfterAnotherWindowTheKeyboardComesBackFromTheMenuBarToTheField) {
    // Activation is only requested and the window system grants it later, hence the wait. The
    // fatal check ends this lambda alone, not the test that calls it.
    const auto activate = [](QWidget* widget) {
        widget->windowHandle()->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(widget));
    };
    const std::function<void()> goToAnotherWindow[] = {
        [&] {
            class Aboutwindow* about = Aboutwindow();
            about->Show();
            activate(about->Widget());
        },
        [&] {
            // Replaces the fixture's presenter with one that shows a real dialog, so the main
            // window truly loses the keyboard. The empty string it returns means that the user
            // cancelled.
            SetSaveDialogPresenter([&](const QString&, const QString&) {
                QDialog dialog(window->Widget());
                dialog.show();
                activate(&dialog);
                return QString();
            });
            if (!FileTypes1::Text()) FileTypes1::Initialize();
            Key(Qt::Key_S, Qt::ControlModifier);
        },
    };
    int way = 0;
    for (const auto& goAway : goToAnotherWindow) {
        ++way;
        window->TextField7().Text(QStringLiteral("7"));
        window->TextField3().SetFocus();
        window->TextField3().Text(QStringLiteral("301"));
        Edit(window->TextField3())->setSelection(1, 2);
        // The menu bar has the keyboard at the moment the other window takes it, which is the
        // situation to be tested.
        Key(Qt::Key_Alt);
        goAway();
        activate(window->Widget());

        EXPECT_EQ(Focused(), &window->TextField3()) << way;
        EXPECT_EQ(Edit(window->TextField3())->selectedText(), QStringLiteral("01")) << way;
        // The selection is "01" of "301", so typing 5 replaces it and gives "35". With the caret
        // alone restored the text would be longer.
        Key(Qt::Key_5);
        EXPECT_EQ(window->TextField3().Text(), QStringLiteral("35")) << way;
        EXPECT_EQ(window->TextField7().Text(), QStringLiteral("7")) << way;

        // Leaving it now mirrors and jumps once, as always.
        Key(Qt::Key_Tab);
        EXPECT_EQ(window->TextField7().Text(), QStringLiteral("35")) << way;
        EXPECT_EQ(Focused(), &window->TextField5()) << way;
    }
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(Window1WorkTest, AfterAltAloneTheArrowKeysOpenTheMenusFromAnyField) {
    for (TextField* field : {&window->TextField2(), &window->TextField3(), &window->TextField6()}) {
        // Leaving the field before may jump, but never away from TextField1.
        window->TextField1().SetFocus();
        field->SetFocus();
        // Alt alone marks the first menu of the bar and Down opens it, hence the File menu
        // whichever field had the focus. If the field took the arrow key itself, no popup would
        // appear.
        Key(Qt::Key_Alt);
        Key(Qt::Key_Down);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << field->Name().toStdString();
        EXPECT_EQ(menu->title(), QStringLiteral("&File"));
        Key(Qt::Key_Escape);
        Key(Qt::Key_Escape);
        EXPECT_EQ(Focused(), field);
    }
}

// From the menu bar the user may click straight into another control: that
// leaves the field.
TEST_F(Window1WorkTest, AClickElsewhereWhileTheMenuBarHasTheKeyboardLeavesTheField) {
    window->TextField2().SetFocus();
    QTest::keyClicks(window->TextField2().Widget(), QStringLiteral("9"));
    Key(Qt::Key_Alt);
    // Alt on its own hasn't left the field yet, so nothing is mirrored. The click that follows
    // does it.
    EXPECT_EQ(window->TextField4().Text(), QString());
    Click(window->TextField1());
    EXPECT_EQ(window->TextField4().Text(), QStringLiteral("9"));
    EXPECT_EQ(Focused(), &window->TextField1());

    window->TextField3().SetFocus();
    window->TextField3().Text(QStringLiteral("3"));
    Key(Qt::Key_Alt);
    // The click goes to the notes, yet field 3 still jumps to field 5, just as it does without the
    // menu bar in between.
    Click(window->TextArea1());
    EXPECT_EQ(window->TextField7().Text(), QStringLiteral("3"));
    EXPECT_EQ(Focused(), &window->TextField5());
}

TEST_F(Window1WorkTest, EditCommandsChosenByKeyboardActOnTheFieldsSelection) {
    struct Case {
        Qt::Key letter;
        const char* text;
        const char* clipboard;
    };
    // The letter chooses the command in the open Edit menu, followed by the field's text and the
    // clipboard afterwards. "234" of "12345" is selected and the clipboard holds "xy": Paste gives
    // "1xy5", and Delete gives "15" but leaves "xy" on the clipboard where Cut puts "234".
    const Case cases[] = {
        {Qt::Key_C, "12345", "234"},  // Copy
        {Qt::Key_T, "15", "234"},     // Cut
        {Qt::Key_P, "1xy5", "xy"},    // Paste
        {Qt::Key_D, "15", "xy"},      // Delete
    };
    for (const Case& c : cases) {
        // Refilled for each case, because Copy and Cut have replaced it.
        Clipboard().Text(QStringLiteral("xy"));
        window->TextField1().SetFocus();
        window->TextField1().Text(QStringLiteral("12345"));
        Edit(window->TextField1())->setSelection(1, 3);
        Key(Qt::Key_E, Qt::AltModifier);
        Key(c.letter);
        EXPECT_EQ(window->TextField1().Text(), QString::fromUtf8(c.text)) << c.text;
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8(c.clipboard));
        EXPECT_EQ(Focused(), &window->TextField1());
    }
}

// With nothing selected, Copy and Cut leave the clipboard as it was, by key
// and from the menu, in every control: in the list too once a Ctrl+click has
// taken back the selection of its row.
TEST_F(Window1WorkTest, CopyAndCutWithNothingSelectedLeaveTheClipboard) {
    EnterMatrix(kDiagonal);
    ClickCalculate();
    const QPoint row = Tree()->visualItemRect(Tree()->topLevelItem(0)).center();
    // The first click selects the row and the Ctrl+click takes the selection back. The row stays a
    // likely one to be copied by mistake, which is what makes the list worth testing here.
    QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, {}, row);
    QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, Qt::ControlModifier, row);
    ASSERT_TRUE(Tree()->selectedItems().isEmpty());
    Edit(window->TextField1())->deselect();

    const QString matrix = QStringLiteral("1\t2\t3\n4\t5\t6\n7\t8\t9");
    for (RectControl* control : {static_cast<RectControl*>(&window->Listbox1()),
                                 static_cast<RectControl*>(&window->TextField1()),
                                 static_cast<RectControl*>(&window->TextArea1())}) {
        for (const Qt::Key key : {Qt::Key_C, Qt::Key_X}) {
            const std::string name = control->Name().toStdString() + " " + char(key);
            Clipboard().Text(matrix);
            control->SetFocus();
            Key(key, Qt::ControlModifier);
            EXPECT_EQ(QGuiApplication::clipboard()->text(), matrix) << name << " by key";
            Key(Qt::Key_E, Qt::AltModifier);
            // In the menu Cut answers to T, while its shortcut is Ctrl+X.
            Key(key == Qt::Key_C ? Qt::Key_C : Qt::Key_T);
            EXPECT_EQ(QGuiApplication::clipboard()->text(), matrix) << name << " from the menu";
        }
    }
    EXPECT_EQ(Fields(), QStringList(std::begin(kDiagonal), std::end(kDiagonal)));
    EXPECT_EQ(window->TextArea1().Text(), kDiagonalNotes);

    // With the row selected again, Copy does work, so the unchanged clipboard above wasn't due to
    // a dead shortcut. The copied line has five cells, as many as are shown, although seven are
    // stored.
    QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, {}, row);
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("1\t3\t0\t0\t1"));
}

// A letter typed with Alt is a menu key, never text; AltGr (Ctrl+Alt where a
// platform reports it so) still types.
TEST_F(Window1WorkTest, AltLettersTypeNothingButAltGrCharactersDo) {
    for (RectControl* control : {static_cast<RectControl*>(&window->TextField1()),
                                 static_cast<RectControl*>(&window->TextArea1())}) {
        control->SetFocus();
        // Neither letter opens a menu here. The plain "1" typed last shows that the control still
        // has the keyboard, and "@1" as the whole text shows that W and Q left nothing behind.
        Key(Qt::Key_W, Qt::AltModifier);
        Key(Qt::Key_Q, Qt::AltModifier);
        Key(Qt::Key_At, Qt::ControlModifier | Qt::AltModifier);
        Key(Qt::Key_1);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(Focused(), control);
    }
    EXPECT_EQ(window->TextField1().Text(), QStringLiteral("@1"));
    EXPECT_EQ(window->TextArea1().Text(), QStringLiteral("@1"));
}

// --- Paste Matrix ---

TEST_F(Window1WorkTest, CtrlShiftVPastesAllNineFieldsWithoutMirroring) {
    // The focus is in an off-diagonal field. If the paste counted as leaving it, field 4 would get
    // the "2" of field 2 instead of its own "4".
    window->TextField2().SetFocus();
    Clipboard().Text(QStringLiteral("1\t2\t3\n4\t5\t6\n7\t8\t9"));
    QTest::keyClick(window->TextField2().Widget(), Qt::Key_V,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QCoreApplication::processEvents();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(Fields(), QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(Focused(), &window->TextField2());
}

TEST_F(Window1WorkTest, PasteMatrixGivesTrueOrShowsTheMessageAndGivesFalse) {
    EnterMatrix(kDiagonal);
    const QStringList before = Fields();
    // An empty clipboard is refused with the same message as a text that holds no matrix.
    for (const QString& text : {QStringLiteral("no matrix"), QString()}) {
        messages.clear();
        Clipboard().Text(text);
        EXPECT_FALSE(window->EditPasteMatrix_Action()) << text.toStdString();
        EXPECT_EQ(messages, QStringList{kNoMatrix});
        EXPECT_EQ(Fields(), before);
    }
    messages.clear();
    // Four numbers are read as two rows of two: fields 1, 2, 4 and 5 take 5, 6, 7 and 8. Field 9
    // still has the 3 entered before, so a small matrix doesn't clear the rest.
    Clipboard().Text(QStringLiteral("5,6,7,8"));
    EXPECT_TRUE(window->EditPasteMatrix_Action());
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(Fields(), QStringList({"5", "6", "0", "7", "8", "0", "0", "0", "3"}));
}

// --- Save Text ---

class Window1SaveTest : public Window1WorkTest {
protected:
    // The base has to run first, since it provides the window. Tests then start with four list
    // rows, one copy of the notes and five columns. A fatal failure in here keeps the test body
    // from running.
    void SetUp() override {
        Window1WorkTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        // Start-up registers the program's file types.
        if (!FileTypes1::Text()) FileTypes1::Initialize();
        EnterMatrix(kDiagonal);
        ClickCalculate();
    }

    // A new folder for each test, deleted with its content when the fixture is destroyed.
    QTemporaryDir folder;
};

TEST_F(Window1SaveTest, CtrlSWritesTheListAndTheNotes) {
    savePath = folder.filePath(QStringLiteral("out.txt"));
    QTest::keyClick(window->TextArea1().Widget(), Qt::Key_S, Qt::ControlModifier);

    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(dialogDefaultName, QStringLiteral("Vorlix output.txt"));
    EXPECT_TRUE(dialogFilters.contains(QStringLiteral("text/plain")));
    EXPECT_TRUE(dialogFilters.contains(QStringLiteral("*.txt")));
    QFile file(savePath);
    // Opened without the Text flag, so line endings are compared as the bytes that stand in the
    // file.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A row has as many cells as the list shows columns: five here, so the blank row is four tabs.
    // The heading has its seven names regardless.
    const QByteArray expected =
        "#\tEigenValue\talpha\tbeta\tgamma\ttrd\tplg\n"
        "1\t3\t0\t0\t1\n"
        "2\t2\t0\t1\t0\n"
        "3\t1\t1\t0\t0\n"
        "\t\t\t\t\n"
        "------------------------------------------------\n"
        "\n" +
        kDiagonalNotes.toUtf8();
    EXPECT_EQ(file.readAll(), expected);
}

// Every number is written with a point for its decimals, whatever the
// language; after a calculation with Alt every row has seven cells, those of
// the calculation before too.
TEST_F(Window1SaveTest, DecimalsAreSavedWithAPointAndAltGivesEveryRowSevenCells) {
    // A symmetric matrix whose invariants are easy to follow: 0.4 + 0.3 + 0.2 = 0.9; -(0.12 + 0.08
    // + 0.06 - 0.01 - 0.01) = -0.24; and 0.4 * 0.05 - 0.1 * 0.02 = 0.018.
    const char* const tenths[9] = {"0.4", "0.1", "0", "0.1", "0.3", "0.1", "0", "0.1", "0.2"};
    EnterMatrix(tenths);
    alt = true;
    ClickCalculate();
    savePath = folder.filePath(QStringLiteral("out.txt"));
    Key(Qt::Key_S, Qt::ControlModifier);

    QFile file(savePath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Trend and plunge agree with the direction components in degrees. For the first row of the
    // second calculation, atan2(0.57735, 0.78868) is 36.21 and asin(0.21132) is 12.2, written with
    // three digits before the point. A negative angle goes round the circle: about -69.9 in the
    // third row becomes 290.1.
    const QByteArray expected =
        "#\tEigenValue\talpha\tbeta\tgamma\ttrd\tplg\n"
        "1\t3\t0\t0\t1\t090\t090\n"
        "2\t2\t0\t1\t0\t090\t000\n"
        "3\t1\t1\t0\t0\t000\t000\n"
        "\t\t\t\t\t\t\n"
        "1\t0.4732051\t0.78868\t0.57735\t0.21132\t036.21\t012.2\n"
        "2\t0.3\t-0.57735\t0.57735\t0.57735\t135\t035.26\n"
        "3\t0.1267949\t0.21132\t-0.57735\t0.78868\t290.1\t052.06\n"
        "\t\t\t\t\t\t\n"
        "------------------------------------------------\n"
        "\n" +
        kDiagonalNotes.toUtf8() +
        "Matrix as entered:\n\n"
        "\t0.4\t0.1\t0\n\t0.1\t0.3\t0.1\n\t0\t0.1\t0.2\n\n"
        "1st invariant = \t0.9\n"
        "2nd invariant = \t-0.24\n"
        "3rd invariant = \t0.018\n"
        "(to normalize the eigenvalues to 1, divide each by the 1st invariant)\n";
    // Compared as std::string, so that a mismatch is printed as readable text.
    EXPECT_EQ(file.readAll().toStdString(), expected.toStdString());
}

// Pasted notes keep their no-break space, line separator and tab; the file is
// UTF-8 with no byte-order mark, paragraph breaks written as line feeds.
TEST_F(Window1SaveTest, TheNotesAreSavedExactlyAsTheyStand) {
    // Qt's toPlainText would turn the no-break space into a space and the line separator into a
    // line feed, so notes read that way would fail here. The carriage return and line feed pasted
    // before "E" are one paragraph break and become one line feed.
    Clipboard().Text(QStringLiteral("A\u00a0B\u2028C\tD\r\nE"));
    window->TextArea1().SetFocus();
    QTest::keyClick(window->TextArea1().Widget(), Qt::Key_End, Qt::ControlModifier);
    Key(Qt::Key_V, Qt::ControlModifier);
    savePath = folder.filePath(QStringLiteral("notes.txt"));
    Key(Qt::Key_S, Qt::ControlModifier);

    QFile file(savePath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    // A byte-order mark would stand before the "#".
    EXPECT_TRUE(saved.startsWith("#\tEigenValue\t"));
    // The literal is split because a hex escape takes in every hex digit that follows it: B and C
    // are such digits and would be read as part of the byte.
    EXPECT_TRUE(saved.endsWith(kDiagonalNotes.toUtf8() + "A\xc2\xa0"
                                                         "B\xe2\x80\xa8"
                                                         "C\tD\nE"))
        << saved.right(40).toStdString();
}

// Shift+Return and Shift+Enter type the line break that Return types, and
// the file has a line feed for each.
TEST_F(Window1SaveTest, ShiftReturnInTheNotesTypesTheLineBreakOfReturn) {
    window->TextArea1().SetFocus();
    Key(Qt::Key_End, Qt::ControlModifier);
    Key(Qt::Key_A);
    // By default Qt's editor puts in a line separator for Shift+Return, not a paragraph break. It
    // would be saved as three UTF-8 bytes instead of a line feed.
    Key(Qt::Key_Return, Qt::ShiftModifier);
    Key(Qt::Key_B);
    Key(Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier);
    Key(Qt::Key_C);
    Key(Qt::Key_Return);
    Key(Qt::Key_D);
    EXPECT_EQ(window->TextArea1().Text(), kDiagonalNotes + QStringLiteral("a\nb\nc\nd"));
    // Still the four rows from the set-up: none of the Return and Enter presses in the notes
    // started a calculation.
    EXPECT_EQ(window->Listbox1().ListCount(), 4);

    savePath = folder.filePath(QStringLiteral("notes.txt"));
    Key(Qt::Key_S, Qt::ControlModifier);
    QFile file(savePath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().endsWith(kDiagonalNotes.toUtf8() + "a\nb\nc\nd"));
}

// Undo and Redo in the notes act on what the user typed after the last press,
// never on what Calculate wrote: more Undos than there were edits leave every
// press's text in the notes and in the file.
TEST_F(Window1SaveTest, UndoInTheNotesNeverTakesAwayWhatCalculateWrote) {
    // Goes to the end before typing, since the press of Calculate has taken the focus elsewhere
    // and the expected text has each word after the last result.
    const auto typeAtTheEnd = [this](const QString& text) {
        window->TextArea1().SetFocus();
        Key(Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(Notes(), text);
        Key(Qt::Key_Return);
    };
    typeAtTheEnd(QStringLiteral("first"));
    ClickCalculate();
    typeAtTheEnd(QStringLiteral("second"));
    ClickCalculate();
    typeAtTheEnd(QStringLiteral("third"));
    // Three calculations with "first" and "second" between them; "third" is left out because it
    // alone was typed after the last press and can be undone.
    const QString calculated = kDiagonalNotes + QStringLiteral("first\n") + kDiagonalNotes +
                               QStringLiteral("second\n") + kDiagonalNotes;

    window->TextArea1().SetFocus();
    // Ten are more than the edits made since the last press, so the surplus ones would reach older
    // text if they could. One more is given through the menu command, which must stop at the same
    // point.
    for (int undo = 0; undo < 10; ++undo) Key(Qt::Key_Z, Qt::ControlModifier);
    window->MenuItemChosen(window->EditUndo());
    EXPECT_EQ(window->TextArea1().Text(), calculated);
    for (int redo = 0; redo < 10; ++redo) Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window->TextArea1().Text(), calculated + QStringLiteral("third\n"));
    // Three calculations of four rows: Undo in the notes takes no rows from the list either.
    EXPECT_EQ(window->Listbox1().ListCount(), 12);

    savePath = folder.filePath(QStringLiteral("notes.txt"));
    Key(Qt::Key_S, Qt::ControlModifier);
    QFile file(savePath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The two line feeds in front are the end of the dashed line and the blank line after it, so
    // the notes in the file start exactly with the first calculation.
    EXPECT_TRUE(file.readAll().endsWith("\n\n" + calculated.toUtf8() + "third\n"));
}

TEST_F(Window1SaveTest, CancellingGivesFalseAndCreatesNoFile) {
    // The empty path is what the fixture's dialog returns for a cancelled choice.
    savePath.clear();
    EXPECT_FALSE(window->FilesaveText_Action());
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(Window1SaveTest, AnUnwritablePathIsReportedNamingTheFileAndLeavesNoFile) {
    // The first path lies in a folder that doesn't exist, and the second is itself a folder once
    // the line below has made it. Neither can be opened as a file for writing.
    const QString paths[] = {
        folder.filePath(QStringLiteral("missing/out.txt")),
        folder.filePath(QStringLiteral("a folder")),
    };
    QDir(folder.path()).mkdir(QStringLiteral("a folder"));
    for (const QString& path : paths) {
        messages.clear();
        savePath = path;
        QTest::keyClick(window->TextArea1().Widget(), Qt::Key_S, Qt::ControlModifier);
        ASSERT_EQ(messages.size(), 1) << path.toStdString();
        EXPECT_TRUE(messages[0].contains(path)) << messages[0].toStdString();
        // Asks for a file rather than for mere existence, because the second path does exist, as a
        // folder.
        EXPECT_FALSE(QFileInfo(path).isFile());
        EXPECT_EQ(window->Listbox1().ListCount(), 4);
        EXPECT_EQ(window->TextArea1().Text(), kDiagonalNotes);
    }
    // Hidden entries are listed too, so a temporary file left behind by a failed save would also
    // be noticed.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"a folder"});
}

// --- Splitter ---

TEST_F(Window1WorkTest, DraggingTheGripMovesTheBoundaryWithinTheLimits) {
    QWidget* content = window->ContentArea();
    QTest::mouseMove(content, {100, 366});
    EXPECT_EQ(window->MouseCursor(), Cursors::SplitterNorthSouth);
    EXPECT_EQ(content->cursor().shape(), Qt::SplitVCursor);

    SendMouse(content, QEvent::MouseButtonPress, {100, 366}, Qt::LeftButton);
    SendMouse(content, QEvent::MouseMove, {100, 326}, Qt::LeftButton);
    // From y 366 to y 326 is 40 pixels up. The list then ends at 271 + 51 = 322, just above the
    // separator at 326, and the notes run from 334 to 334 + 170 = 504. What the list loses in
    // height the notes gain.
    const auto expectMovedUpBy40 = [this](const char* situation) {
        EXPECT_EQ(window->Listbox1().Height(), 51) << situation;
        EXPECT_EQ(window->TextArea1().Top(), 334) << situation;
        EXPECT_EQ(window->TextArea1().Height(), 170) << situation;
        EXPECT_EQ(window->Separator1().Top(), 326) << situation;
    };
    expectMovedUpBy40("dy = -40");
    // Going on to y 300 would take another 26 pixels from a list that is 51 high. The move is
    // refused as a whole: the boundary stays at its last accepted place and doesn't creep on
    // towards the limit.
    SendMouse(content, QEvent::MouseMove, {100, 300}, Qt::LeftButton);
    expectMovedUpBy40("beyond the limit");
    SendMouse(content, QEvent::MouseButtonRelease, {100, 300}, Qt::NoButton);
    // With the button up, the move changes no layout. The separator now lies at 326, so y 366 is
    // outside the band and the plain arrow must be back.
    SendMouse(content, QEvent::MouseMove, {100, 366}, Qt::NoButton);
    expectMovedUpBy40("after the release");
    EXPECT_EQ(window->MouseCursor(), Cursors::StandardPointer);
    EXPECT_EQ(content->cursor().shape(), Qt::ArrowCursor);
    // In Qt a rectangle's bottom() is top + height - 1, so 1 is added to get the edge. It shows
    // that the real widget was resized along with the control's own numbers.
    EXPECT_EQ(window->Listbox1().Widget()->geometry().bottom() + 1, 271 + 51);
}

// A quick second press on the grip reaches Qt as a double click; it starts a
// drag like any press.
TEST_F(Window1WorkTest, ASecondQuickPressOnTheGripDragsToo) {
    QWidget* content = window->ContentArea();
    {
        PlatformMouse mouse(window->Widget());
        mouse.Press(content, {100, 366});
        mouse.Release(content, {100, 366});
        // Follows the release at once and at the same point, which is what makes Qt report a
        // double click. The drag after it has to end where a drag from a single press ends.
        mouse.Press(content, {100, 366});
        mouse.Move(content, {100, 326});
        mouse.Release(content, {100, 326});
    }
    EXPECT_EQ(window->Listbox1().Height(), 51);
    EXPECT_EQ(window->TextArea1().Top(), 334);
    EXPECT_EQ(window->Separator1().Top(), 326);
}

// The splitter's cursor is the content area's: over a control the control's
// own cursor shows, also after a drag released over the list.
TEST_F(Window1WorkTest, TheSplitterCursorShowsOnlyInTheBand) {
    QWidget* content = window->ContentArea();
    // The native window's cursor is the one on the screen, whichever widget below has set it.
    QWindow* shown = window->Widget()->windowHandle();
    PlatformMouse mouse(window->Widget());
    mouse.Move(content, {100, 366});
    EXPECT_EQ(shown->cursor().shape(), Qt::SplitVCursor);
    mouse.Press(content, {100, 366});
    // In one step from y 366 this passes the limit, so the boundary doesn't move. The loop below
    // relies on that, as it looks for the band at y 366 again.
    mouse.Move(content, {100, 300});
    mouse.Release(content, {100, 300});
    EXPECT_EQ(shown->cursor().shape(), Qt::ArrowCursor);

    // For the list and the notes the viewport is the widget that lies under the mouse, so it is
    // the one whose cursor counts.
    const struct {
        QWidget* widget;
        Qt::CursorShape shape;
    } controls[] = {
        {Tree()->viewport(), Qt::ArrowCursor},
        {Tree()->header(), Qt::ArrowCursor},
        {static_cast<QPlainTextEdit*>(window->TextArea1().Widget())->viewport(), Qt::IBeamCursor},
        {window->TextField5().Widget(), Qt::IBeamCursor},
        {window->PushButton1().Widget(), Qt::ArrowCursor},
    };
    for (const auto& control : controls) {
        // The mouse enters each control straight from the band, so a splitter cursor that stuck
        // would be seen.
        mouse.Move(content, {100, 366});
        EXPECT_EQ(shown->cursor().shape(), Qt::SplitVCursor);
        mouse.Move(control.widget, {5, 5});
        EXPECT_EQ(shown->cursor().shape(), control.shape)
            << control.widget->metaObject()->className();
        // The control's own cursor is checked as well: showing the right shape on the window must
        // not come from overwriting it.
        EXPECT_EQ(control.widget->cursor().shape(), control.shape);
    }
}

}  // namespace
