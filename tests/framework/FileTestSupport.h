#pragma once

#include <sys/resource.h>

#include <QByteArray>
#include <QFile>
#include <QString>

// The file's bytes, or "<missing>" when it cannot be read.
inline QByteArray ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "<missing>";
    return file.readAll();
}

// Writes the file a save is to replace; false when it could not.
inline bool PutOldFile(const QString& path, const QByteArray& content) {
    QFile old(path);
    return old.open(QIODevice::WriteOnly) && old.write(content) == content.size();
}

// Sets this process's limit on the size of a file it may write, as `ulimit -f`
// does; RLIM_INFINITY lifts it up to the hard limit.
inline bool SetFileSizeLimit(rlim_t limit) {
    rlimit fileSize{};
    if (getrlimit(RLIMIT_FSIZE, &fileSize) != 0) return false;
    fileSize.rlim_cur = limit;
    return setrlimit(RLIMIT_FSIZE, &fileSize) == 0;
}
