#pragma once
// The help window and the way every help topic is shown.
#include "common/LinkDialog.h"
#include "common/HelpTopics.h"

class PictureButton;
class QLabel;
class QPlainTextEdit;

class TfrmGuida : public LinkDialog {
    Q_OBJECT
public:
    explicit TfrmGuida(QWidget* owner = nullptr);

    QLabel* lblTitolo;
    QPlainTextEdit* txtGuida;
    PictureButton* imgPDF;

    void FormShow();

protected:
    void showEvent(QShowEvent* event) override;
};

extern TfrmGuida* frmGuida;

// Creates a help window owned by `owner`, sets its title and text, shows it modally and
// destroys it when it closes.
void MostraGuida(QWidget* owner, const QString& title, const QString& text);
void MostraGuida(QWidget* owner, const HelpTopic& topic);
