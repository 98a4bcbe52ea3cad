#pragma once
// Opening a file, a folder, a web address or a mail link with its default application.
#include <QString>
#include <QUrl>

class TMisc {
public:
    TMisc() = delete;

    // Callers quote paths and mail links in double quotes; the quotes are taken off and the
    // text goes to the system as a URL, never through a shell. The result is ignored.
    static void Open(const QString& text);

    // The URL that Open hands to the system.
    static QUrl UrlFor(const QString& text);
};
