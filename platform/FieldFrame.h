#pragma once
// A field placed in a layout together with its focus highlight: the rectangle lies just around
// the field, behind it, and follows its size. Fields::setHighlight shows and hides it.
// A frame told how many characters its field shows asks its layout for the width they need in the
// field's font (see Fields::widthForCharacters), and lets a field meant for fewer characters than
// an edit's usual minimum be that narrow; a field of fixed width keeps its own.
#include <QWidget>

class QFrame;

class FieldFrame : public QWidget {
public:
    // Takes `field` as its child; the highlight is named `highlightName` and starts hidden.
    FieldFrame(QWidget* field, const QString& highlightName, QWidget* parent = nullptr);
    QFrame* highlight() const { return frame; }
    void setShownCharacters(int count);
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void measure();

    QFrame* frame;
    QWidget* field;
    int characters = 0;
    int characterWidth = 0;   // the field's width for `characters`
};
