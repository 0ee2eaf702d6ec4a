#include "framework/TextOutputStream.h"

#include <QSaveFile>
#include <cerrno>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "framework/IOException.h"

namespace {

#ifdef _WIN32
const QString kLineEnding = QStringLiteral("\r\n");
#else
const QString kLineEnding = QStringLiteral("\n");
#endif

// The text is written to the file in pieces of about this size.
constexpr qsizetype kPieceSize = 64 * 1024;

}  // namespace

// The file is unbuffered and the stream keeps its own buffer. Qt's buffered
// file reports a write that only reached its buffer as done, and Qt 6.4's
// QSaveFile::commit() replaces the old file even when flushing that buffer, or
// flushing the file to the disk, fails; here every write to the file and the
// flush to the disk are steps whose outcome is checked before the commit.
std::unique_ptr<TextOutputStream> TextOutputStream::Create(const FolderItem& file) {
    auto saveFile = std::make_unique<QSaveFile>(file.NativePath());
    std::unique_ptr<TextOutputStream> stream(new TextOutputStream(std::move(saveFile)));
    if (!stream->file_->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) stream->Fail("create");
    return stream;
}

TextOutputStream::TextOutputStream(std::unique_ptr<QSaveFile> file) : file_(std::move(file)) {}

TextOutputStream::~TextOutputStream() {
    if (file_ && file_->isOpen()) file_->cancelWriting();
}

void TextOutputStream::WriteLine(const QString& text) { Write(text + kLineEnding); }

void TextOutputStream::Write(const QString& text) {
    if (!file_->isOpen()) {
        throw IOException("cannot write to \"" + file_->fileName().toStdString() +
                          "\": the stream is closed");
    }
    pending_ += text.toUtf8();
    if (pending_.size() >= kPieceSize) WritePending();
}

void TextOutputStream::Close() {
    if (!file_->isOpen()) return;
    WritePending();
    FlushToDisk();
    if (!file_->commit()) Fail("write");
}

// A write that the file system takes only in part (the disk filling up during
// it) is continued; the one after it then fails with the system's reason.
void TextOutputStream::WritePending() {
    qsizetype done = 0;
    while (done < pending_.size()) {
        const qint64 written = file_->write(pending_.constData() + done, pending_.size() - done);
        if (written <= 0) Fail("write");
        done += written;
    }
    pending_.clear();
}

// A disk that fails, or a network folder over its quota, may refuse the text
// only here, after every write has been taken.
void TextOutputStream::FlushToDisk() {
#ifdef _WIN32
    const int result = _commit(file_->handle());
#else
    const int result = fdatasync(file_->handle());
#endif
    if (result != 0) Fail("write", qt_error_string(errno));
}

void TextOutputStream::Fail(const char* doing) { Fail(doing, file_->errorString()); }

void TextOutputStream::Fail(const char* doing, const QString& reason) {
    const std::string message = std::string("cannot ") + doing + " \"" +
                                file_->fileName().toStdString() + "\": " + reason.toStdString();
    if (file_->isOpen()) file_->cancelWriting();
    throw IOException(message);
}
