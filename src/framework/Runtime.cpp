/*
 * Runs the program's main and its callbacks, and turns an exception that escapes a callback into a
 * report. Execute stores the arguments first, so that InitExternalClasses, called while the
 * program's main runs, can build the QApplication on them. Invoke passes a callback through the
 * installed helper, if there is one, and sends what escapes to UnhandledException, which shows a
 * message box or, with no application object, writes to stderr. The process-wide state sits in
 * function-local statics, built on first use.
 */
#include "framework/Runtime.h"

#include <QApplication>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <memory>
#include <typeinfo>

#include "framework/MsgBox.h"
#include "framework/RuntimeException.h"
#include "framework/ThreadAccessingUIException.h"
#include "framework/Window.h"

#ifdef __GNUG__
#include <cxxabi.h>

#include <cstdlib>
#endif

namespace {

Runtime::ExceptionHelper& InstalledHelper() {
    static Runtime::ExceptionHelper helper;
    return helper;
}

struct ProcessStart {
    // QApplication takes argc by reference and needs it and argv valid for its whole life, so the
    // caller's own variable is pointed to, not copied.
    int* argc = nullptr;
    char** argv = nullptr;
    QString applicationName;
    std::unique_ptr<QApplication> ownApplication;
};

ProcessStart& Started() {
    static ProcessStart start;
    return start;
}

double& StoredFrameworkVersion() {
    static double version = 0.0;
    return version;
}

QString ReadableTypeName(const std::type_info& type) {
#ifdef __GNUG__
    int status = 0;
    // __cxa_demangle returns memory from malloc, hence std::free as the deleter. On failure the
    // raw type name below is used.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    if (status == 0 && demangled) return QString::fromUtf8(demangled.get());
#endif
    return QString::fromUtf8(type.name());
}

QString ReportText(const QString& className, const QString& message) {
    QString text = QStringLiteral("An exception of class %1 was not handled.").arg(className);
    if (!message.isEmpty()) text += QStringLiteral("\n\n") + message;
    return text;
}

// Rethrows the exception to sort it by type. RuntimeException has to be caught before its base
// std::exception, or ClassName() would not be used. The pointer must not be null, since rethrowing
// a null one is undefined.
QString DescribeException(std::exception_ptr exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const RuntimeException& e) {
        return ReportText(QString::fromUtf8(e.ClassName()), QString::fromStdString(e.Message()));
    } catch (const std::exception& e) {
        return ReportText(ReadableTypeName(typeid(e)), QString::fromUtf8(e.what()));
    } catch (...) {
        return ReportText(QStringLiteral("unknown"), QString());
    }
}

}  // namespace

void Runtime::SetExceptionHelper(ExceptionHelper helper) { InstalledHelper() = std::move(helper); }

void Runtime::SetFrameworkVersion(double version) { StoredFrameworkVersion() = version; }

double Runtime::FrameworkVersion() { return StoredFrameworkVersion(); }

bool Runtime::Invoke(const std::function<void()>& callback) {
    try {
        std::exception_ptr escaped;
        // A helper gives back a framework exception as a value, and others pass through it to the
        // catch below; without a helper, both kinds arrive there.
        if (InstalledHelper()) {
            escaped = InstalledHelper()(callback);
        } else {
            callback();
        }
        if (escaped) {
            UnhandledException(escaped);
            return false;
        }
        return true;
    } catch (...) {
        UnhandledException(std::current_exception());
        return false;
    }
}

void Runtime::UnhandledException(std::exception_ptr exception) noexcept {
    try {
        const QString report = DescribeException(exception);
        // Before the GUI runtime has started there is no box to show it in.
        if (QCoreApplication::instance() == nullptr) {
            std::fprintf(stderr, "%s\n", report.toLocal8Bit().constData());
            return;
        }
        MsgBox(report);
    } catch (...) {
        // The report is the last resort; a failure inside it has nowhere to go.
    }
}

void Runtime::RequireGuiThread() {
    auto* app = QCoreApplication::instance();
    // With no application object there is no GUI thread to compare with, so the check passes on
    // any thread.
    if (app != nullptr && QThread::currentThread() != app->thread()) {
        throw ThreadAccessingUIException("a window or control was used off the GUI thread");
    }
}

int Runtime::Execute(int& argc, char** argv, const QString& applicationName,
                     const std::function<int()>& programMain) {
    ProcessStart& start = Started();
    start.argc = &argc;
    start.argv = argv;
    start.applicationName = applicationName;
#ifdef SIGXFSZ
    // A write past the process's file-size limit would end the process, and
    // with it every result not yet saved; ignored, the write fails with EFBIG
    // and the save reports it like any other failed save.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    const int exitCode = programMain();
    // Windows are closed while the QApplication still exists, because widgets need it. The reset
    // affects only an application created by InitExternalClasses; one that was already running is
    // left alone.
    Window::CloseAll();
    start.ownApplication.reset();
    return exitCode;
}

void Runtime::InitExternalClasses() {
    ProcessStart& start = Started();
    if (QCoreApplication::instance() == nullptr) {
        // Static because QApplication keeps referring to them after this function returns; they
        // serve when Execute has stored no arguments.
        static int noArgumentCount = 0;
        static char* noArguments[] = {nullptr};
        int& argc = start.argc != nullptr ? *start.argc : noArgumentCount;
        char** argv = start.argv != nullptr ? start.argv : noArguments;
        start.ownApplication = std::make_unique<QApplication>(argc, argv);
    }
    if (!start.applicationName.isEmpty()) {
        QCoreApplication::setApplicationName(start.applicationName);
    }
}
