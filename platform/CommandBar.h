#pragma once
// The command bar of the archive windows: a row of captioned pictures on a dark band, the record
// position label among them, and groups of related commands set apart and spread over the width.
#include <QFrame>
#include <QPixmap>

class PictureButton;
class QHBoxLayout;
class QLabel;

class CommandBar : public QFrame {
public:
    // Named "shpComandi".
    explicit CommandBar(QWidget* parent = nullptr);

    // A command named `name` with its caption under its picture.
    PictureButton* add(const QString& name, const QString& caption, const QPixmap& picture);
    // The position label stands where it is added, styled as the record position.
    void addPosition(QLabel* position);
    // Another kind of control (a captioned push button) standing among the commands.
    void addControl(QWidget* control);
    // Sets the commands added so far apart from the next ones: a gap and a share of the free width.
    void endGroup();

    // The rules of the bar's roles ("commandBar", "command", "position"), for Look::style.
    static QString styleRules();

private:
    QHBoxLayout* row;
};
