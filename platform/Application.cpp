#include "platform/Application.h"
#include "platform/ArchiveError.h"
#include "platform/Messages.h"
#include "platform/OneLineFields.h"

#include <QLibraryInfo>
#include <QThreadPool>
#include <QTranslator>

#include <csignal>

QuorvaniApplication::QuorvaniApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setQuitOnLastWindowClosed(false);
    // Qt paints every area taller than 96 lines in pieces handed to the global thread pool, up to
    // one a processor, and waits for them: for these windows' scroll bars, frames and lists the
    // handing over costs more than the painting (a tenth of a list window's first painting). One
    // helper thread takes the pieces in turn.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    // Names the user's application data folder (undo copies of files rewritten in place).
    setApplicationName(QStringLiteral("Quorvani"));
    // A file-size limit then fails the write, which its writer reports, instead of ending the run.
    std::signal(SIGXFSZ, SIG_IGN);
    // The program speaks Italian: Qt's own buttons and dialogs (Sì/No, Annulla, the print
    // dialog and preview) too, whatever the user's language.
    auto* translator = new QTranslator(this);
    if (translator->load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(translator);
}

bool QuorvaniApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        OneLineFields::watch(receiver, event);
        return QApplication::notify(receiver, event);
    } catch (const std::exception& failure) {
        ErrorReport::show(failure);
    } catch (...) {
        ErrorReport::showUnknown();
    }
    return false;
}

namespace {
Termination::Handler& terminateHandler()
{
    static Termination::Handler handler;
    return handler;
}
} // namespace

namespace Termination {
void terminate()
{
    if (auto& handler = terminateHandler()) { handler(); return; }
    QCoreApplication::quit();
}

Handler setHandler(Handler handler)
{
    Handler previous = std::move(terminateHandler());
    terminateHandler() = std::move(handler);
    return previous;
}
} // namespace Termination

namespace ErrorReport {
void show(const std::exception& failure)
{
    Messages::error(failureMessage(failure, QString::fromUtf8(failure.what())));
}

void showUnknown()
{
    Messages::error(QStringLiteral("Errore imprevisto."));
}

void guarded(const std::function<void()>& body)
{
    try {
        body();
    } catch (const std::exception& failure) {
        show(failure);
    } catch (...) {
        showUnknown();
    }
}
} // namespace ErrorReport
