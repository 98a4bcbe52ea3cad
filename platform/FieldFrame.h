#pragma once
// A field placed in a layout together with its focus highlight: the rectangle lies just around
// the field, behind it, and follows its size. Fields::setHighlight shows and hides it.
#include <QWidget>

class QFrame;

class FieldFrame : public QWidget {
public:
    // Takes `field` as its child; the highlight is named `highlightName` and starts hidden.
    FieldFrame(QWidget* field, const QString& highlightName, QWidget* parent = nullptr);
    QFrame* highlight() const { return frame; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QFrame* frame;
};
