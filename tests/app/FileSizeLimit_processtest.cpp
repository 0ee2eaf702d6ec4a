#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>

#include "app/Startup.h"
#include "framework/FileTestSupport.h"
#include "framework/MsgBox.h"
#include "framework/QStringPrinter.h"
#include "framework/SaveDialog.h"
#include "main_window/Window1.h"

// The program in its own process, started as a shell starts it (SIGXFSZ at
// its default) under a limit on the size of the files it may write, as
// `ulimit -f 12` sets.
namespace {

constexpr rlim_t kLimit = 12 * 1024;

struct Seen {
    QStringList messages;
    QByteArray oldFileAfterTheFailedSave;
    bool notesKept = false;
};

Seen& Observed() {
    static Seen seen;
    return seen;
}

QTemporaryDir& Folder() {
    static QTemporaryDir folder;
    return folder;
}

QString OldFile() { return Folder().filePath(QStringLiteral("old.txt")); }

// Notes of 14 KB saved past the limit, then again once the limit is lifted.
void SaveNotesLargerThanTheLimit() {
    QTimer::singleShot(0, [] {
        class Window1* main = Window1();
        const QString notes(14'000, u'n');
        main->TextArea1().AppendText(notes);
        SetMsgBoxPresenter([](const QString& text) { Observed().messages << text; });
        SetSaveDialogPresenter([](const QString&, const QString&) { return OldFile(); });
        main->MenuItemChosen(main->FileSaveText());
        Observed().oldFileAfterTheFailedSave = ReadAll(OldFile());
        Observed().notesKept = main->TextArea1().Text() == notes;
        SetFileSizeLimit(RLIM_INFINITY);
        main->MenuItemChosen(main->FileSaveText());
        main->MenuItemChosen(main->FileQuit());
    });
}

TEST(FileSizeLimitProcessTest, ASavePastTheLimitFailsWithItsMessageAndTheProgramGoesOn) {
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    ASSERT_TRUE(Folder().isValid());
    ASSERT_TRUE(PutOldFile(OldFile(), "OLD CONTENT"));
    std::signal(SIGXFSZ, SIG_DFL);
    ASSERT_TRUE(SetFileSizeLimit(kLimit));
    qAddPreRoutine(SaveNotesLargerThanTheLimit);
    char program[] = "vorlix";
    char* argv[] = {program, nullptr};
    int argc = 1;

    EXPECT_EQ(RunProgram(argc, argv), 0);

    ASSERT_EQ(Observed().messages.size(), 1);
    EXPECT_TRUE(Observed().messages[0].contains(OldFile() + "\": File too large"))
        << Observed().messages[0].toStdString();
    EXPECT_EQ(Observed().oldFileAfterTheFailedSave, QByteArray("OLD CONTENT"));
    EXPECT_TRUE(Observed().notesKept);
    EXPECT_TRUE(ReadAll(OldFile()).endsWith(QByteArray(14'000, 'n')));
}

}  // namespace
