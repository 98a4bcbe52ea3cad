#pragma once
// For its lifetime, records what is handed to the system to be opened instead of opening it.
#include "platform/Desktop.h"

#include <QList>
#include <QUrl>

struct OpenedUrls {
    OpenedUrls() : previous(Desktop::setHandler([this](const QUrl& url) { urls << url; })) {}
    ~OpenedUrls() { Desktop::setHandler(previous); }
    OpenedUrls(const OpenedUrls&) = delete;
    OpenedUrls& operator=(const OpenedUrls&) = delete;

    QList<QUrl> urls;

private:
    Desktop::Handler previous;
};
