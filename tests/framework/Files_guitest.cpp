#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <qpa/qwindowsysteminterface.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "framework/FileTestSupport.h"
#include "framework/FileType.h"
#include "framework/GuiTestSupport.h"
#include "framework/IOException.h"
#include "framework/SaveDialog.h"
#include "framework/TextField.h"
#include "framework/TextOutputStream.h"

namespace {

// The folder, the file's name and the old file as they were before the save.
void ExpectOnly(const QTemporaryDir& dir, const QString& name, const QByteArray& content) {
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({name}));
    EXPECT_EQ(ReadAll(dir.filePath(name)), content);
}

class StreamTest : public testing::Test {
protected:
    QString PathOf(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    QTemporaryDir dir;
};

TEST_F(StreamTest, WritesUtf8LinesThatAppearOnlyWhenClosed) {
    const QString path = PathOf("out.txt");
    auto stream = TextOutputStream::Create(FolderItem(path));
    stream->WriteLine(QStringLiteral("#\tcos(\u03b1)"));
    stream->Write(QStringLiteral("\nnotes"));
    EXPECT_FALSE(QFile::exists(path));
    stream->Close();
    EXPECT_EQ(ReadAll(path), QByteArray("#\tcos(\xce\xb1)\n\nnotes"));
}

// Texts that end short of the stream's pieces, exactly at one, and after
// several: every byte once, in order.
TEST_F(StreamTest, ATextOfAnySizeIsWrittenWholeAndOnce) {
    for (const qsizetype size : {1000, 64 * 1024, 200'000}) {
        QString text;
        for (int line = 0; text.size() < size; ++line) text += QStringLiteral("%1\n").arg(line);
        text.truncate(size);
        const QString path = PathOf("out.txt");
        auto stream = TextOutputStream::Create(FolderItem(path));
        stream->Write(text);
        stream->Close();
        EXPECT_EQ(ReadAll(path), text.toUtf8()) << size;
    }
}

TEST_F(StreamTest, AStreamDroppedWithoutCloseLeavesAnExistingFileUntouched) {
    const QString path = PathOf("kept.txt");
    ASSERT_TRUE(PutOldFile(path, "old content"));
    {
        auto stream = TextOutputStream::Create(FolderItem(path));
        stream->WriteLine(QStringLiteral("new"));
    }
    ExpectOnly(dir, QStringLiteral("kept.txt"), "old content");
}

TEST_F(StreamTest, AFileThatCannotBeCreatedRaisesNamingTheFileAndTheReason) {
    const QString path = PathOf("no such folder/out.txt");
    try {
        TextOutputStream::Create(FolderItem(path));
        FAIL() << "no exception";
    } catch (const IOException& e) {
        const QString message = QString::fromStdString(e.Message());
        EXPECT_TRUE(message.contains(path)) << e.Message();
        EXPECT_GT(message.size(), path.size() + 12) << "no reason given: " << e.Message();
    }
}

// The end of a child process that saves the text over the file: exits 0 when
// the save raised, printing the message, and 1 when it succeeded.
[[noreturn]] void SaveInChild(const QString& path, const QString& text) {
    try {
        auto stream = TextOutputStream::Create(FolderItem(path));
        stream->WriteLine(QStringLiteral("#\tEigenValue"));
        stream->Write(text);
        stream->Close();
    } catch (const IOException& e) {
        std::fprintf(stderr, "%s\n", e.Message().c_str());
        std::_Exit(0);
    }
    std::fprintf(stderr, "saved\n");
    std::_Exit(1);
}

// Run in a child process: lowers the limit on the size of a file this process
// may write, as a nearly full disk does, with SIGXFSZ ignored so that a write
// past it fails with EFBIG instead of ending the process.
[[noreturn]] void SaveUnderFileSizeLimit(const QString& path, const QString& text, rlim_t limit) {
    std::signal(SIGXFSZ, SIG_IGN);
    if (!SetFileSizeLimit(limit)) std::_Exit(2);
    SaveInChild(path, text);
}

// A text that does not fit is never committed in part: the save raises naming
// the file and the reason, the old file keeps every byte and nothing is left
// beside it. The text is kept in the stream's buffer, written past it at the
// end, or written in several pieces.
TEST_F(StreamTest, ATextThatDoesNotFitLeavesTheOldFileAsItWas) {
    const struct {
        qsizetype textSize;
        rlim_t limit;
    } cases[] = {
        {14'000, 12 * 1024},
        {15'000, 100},
        {200'000, 150'000},
    };
    const QString path = PathOf("old.txt");
    for (const auto& c : cases) {
        ASSERT_TRUE(PutOldFile(path, "OLD FILE"));
        const QString text(c.textSize, u'x');
        EXPECT_EXIT(SaveUnderFileSizeLimit(path, text, c.limit), testing::ExitedWithCode(0),
                    "cannot write \".*old.txt\": File too large")
            << c.textSize;
        SCOPED_TRACE(c.textSize);
        ExpectOnly(dir, QStringLiteral("old.txt"), "OLD FILE");
    }
}

// Makes the kernel refuse every flush of a file to the disk with the error, as
// a failing disk, or a network folder that reports its quota only then, does.
bool RefuseFlushesToDisk(int error) {
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_fsync, 1, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_fdatasync, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (error & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// Run in a child process whose flushes to the disk fail.
[[noreturn]] void SaveWithFailingFlush(const QString& path, int error) {
    if (!RefuseFlushesToDisk(error)) std::_Exit(2);
    SaveInChild(path, QString());
}

TEST_F(StreamTest, AFlushToTheDiskThatFailsLeavesTheOldFileAsItWas) {
    const struct {
        int error;
        const char* reason;
    } cases[] = {{EIO, "Input/output error"}, {ENOSPC, "No space left on device"}};
    for (const auto& c : cases) {
        const QString path = PathOf("old.txt");
        ASSERT_TRUE(PutOldFile(path, "OLD CONTENT"));
        EXPECT_EXIT(SaveWithFailingFlush(path, c.error), testing::ExitedWithCode(0),
                    std::string("cannot write \".*old.txt\": ") + c.reason);
        SCOPED_TRACE(c.reason);
        ExpectOnly(dir, QStringLiteral("old.txt"), "OLD CONTENT");
    }
}

// The file's place has become a folder by the time the text is complete.
TEST_F(StreamTest, AReplaceThatFailsRaisesAndLeavesNothingBeside) {
    const QString path = PathOf("out.txt");
    auto stream = TextOutputStream::Create(FolderItem(path));
    stream->WriteLine(QStringLiteral("#\tEigenValue"));
    ASSERT_TRUE(QDir().mkdir(path));
    try {
        stream->Close();
        FAIL() << "no exception";
    } catch (const IOException& e) {
        EXPECT_TRUE(QString::fromStdString(e.Message()).contains(path + "\": ")) << e.Message();
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"out.txt"}));
    EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST_F(StreamTest, WritingAfterCloseRaises) {
    auto stream = TextOutputStream::Create(FolderItem(PathOf("closed.txt")));
    stream->Close();
    EXPECT_THROW(stream->WriteLine(QStringLiteral("late")), IOException);
}

TEST(FileTypeTest, RegisteringOrConvertingRegistersOnceAndChangingWithdraws) {
    FileType type;
    type.Name(QStringLiteral("text/plain"));
    type.Extensions(QStringLiteral(".txt;.asc"));
    EXPECT_FALSE(type.IsRegistered());
    EXPECT_EQ(static_cast<QString>(type), QStringLiteral("text/plain"));
    EXPECT_EQ(static_cast<QString>(type), QStringLiteral("text/plain"));
    EXPECT_EQ(FileType::Registrations().size(), 1u);
    type.UTI(QStringLiteral("public.text"));
    EXPECT_FALSE(type.IsRegistered());
    EXPECT_TRUE(FileType::Registrations().empty());

    type.Register();
    type.Register();
    EXPECT_EQ(static_cast<QString>(type), QStringLiteral("text/plain"));
    ASSERT_EQ(FileType::Registrations().size(), 1u);
    EXPECT_EQ(FileType::Registrations()[0].uti, QStringLiteral("public.text"));
}

TEST(SaveDialogTest, OffersTheRegisteredTypeAndAllFilesAndReportsCancel) {
    FileType type;
    type.Name(QStringLiteral("text/plain"));
    type.Extensions(QStringLiteral(".txt;.asc"));
    const QString filter = type;
    QString offered;
    QString defaultName;
    QString answer = QStringLiteral("/tmp/chosen.txt");
    auto previous = SetSaveDialogPresenter([&](const QString& filters, const QString& name) {
        offered = filters;
        defaultName = name;
        return answer;
    });
    auto chosen = GetSaveFolderItem(filter, QStringLiteral("Vorlix output.txt"));
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->NativePath(), answer);
    EXPECT_EQ(offered, QStringLiteral("text/plain (*.txt *.asc);;All files (*)"));
    EXPECT_EQ(defaultName, QStringLiteral("Vorlix output.txt"));

    answer.clear();
    EXPECT_EQ(GetSaveFolderItem(filter, QStringLiteral("Vorlix output.txt")), nullptr);
    SetSaveDialogPresenter(previous);
}

// A window with one field, to open the save dialog from.
class OpenerWindow : public Window {
public:
    static constexpr const char* kClassName = "Files.Opener";
    OpenerWindow() : Window(QString::fromUtf8(kClassName)) {}

protected:
    void Layout() override {
        Width(300);
        Height(100);
    }
    void CreateControls() override {
        TextField& field = NewControl<TextField>(QStringLiteral("Field"));
        field.Left(10);
        field.Top(10);
        field.Width(100);
        field.Height(22);
    }
};

using SaveDialogFocusTest = GuiTest;

// However the window manager leaves the activation when the dialog has gone
// (no window active, as after the overwrite question answered by keyboard, or
// another window), the window the dialog was opened from is active again and
// the next key typed reaches its focused field.
TEST_F(SaveDialogFocusTest, TheOpenerIsActiveAgainAndGetsTheNextKey) {
    QWidget elsewhere;
    elsewhere.resize(100, 100);
    const struct {
        const char* name;
        QWidget* leftActive;
        QString answer;
    } cases[] = {
        {"saved, none active", nullptr, QStringLiteral("/tmp/chosen.txt")},
        {"cancelled, none active", nullptr, QString()},
        {"saved, another window active", &elsewhere, QStringLiteral("/tmp/chosen.txt")},
    };
    OpenerWindow& opener = *Window::Obtain<OpenerWindow>();
    TextField& field = opener.Control<TextField>(QStringLiteral("Field"));
    for (const auto& c : cases) {
        ShowAndActivate(opener);
        field.SetFocus();
        field.Text(QString());
        auto previous = SetSaveDialogPresenter([&c](const QString&, const QString&) {
            QWindow* active = nullptr;
            if (c.leftActive != nullptr) {
                c.leftActive->show();
                active = c.leftActive->windowHandle();
            }
            // The window manager's word arrives after the dialog has returned.
            QWindowSystemInterface::handleWindowActivated(active);
            return c.answer;
        });
        GetSaveFolderItem(QString(), QString());
        SetSaveDialogPresenter(previous);

        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), opener.Widget()) << c.name;
        // A key goes where the window system sends it: to the window with the
        // focus, if there is one.
        if (QWindow* focusWindow = QGuiApplication::focusWindow()) {
            QTest::keyClick(focusWindow, Qt::Key_7);
        }
        EXPECT_EQ(field.Text(), QStringLiteral("7")) << c.name;
        elsewhere.hide();
    }
}

}  // namespace
