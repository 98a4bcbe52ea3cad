#include "reporting/SummaryDialog.h"
#include "platform/Pages.h"
#include "platform/Text.h"
#include "platform/Application.h"
#include "platform/Look.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

SummaryDialog::SummaryDialog(const QString& objectName, const QString& caption, const QString& initialHeading,
                             QWidget* owner)
    : QDialog(owner)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    setWindowState(Qt::WindowMaximized);
    setSizeGripEnabled(false);

    panContainer = new SummaryPanel(initialHeading);
    titTipologia = panContainer->titTipologia;
    imgGuida = panContainer->imgGuida;
    txtTrova = panContainer->txtTrova;
    btnTrova = panContainer->btnTrova;
    lstRecords = panContainer->lstRecords;
    lblTotImponibile = panContainer->lblTotImponibile;
    lblTotImposta = panContainer->lblTotImposta;
    lblTotEsente = panContainer->lblTotEsente;
    lblTotale = panContainer->lblTotale;
    panInfo = panContainer->panInfo;
    btnStampa = panContainer->btnStampa;
    btnEsci = panContainer->btnEsci;

    // One page at a time: a window manager would un-maximise a window whose two panels were
    // briefly shown together.
    pages = new QStackedWidget;
    addPage(pages, panContainer);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(18, 14, 18, 14);
    root->addWidget(pages);
    Look::style(this, SummaryPanel::styleRules());

    connect(btnEsci, &QPushButton::clicked, this, &SummaryDialog::btnEsciClick);
}

void SummaryDialog::FormClose()
{
    panContainer->clear();
}

void SummaryDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    ErrorReport::guarded([this] { FormShow(); });
    // After FormShow: the texts it wrote widen the window's minimum, which is made final before
    // the window appears, not while the window manager maximises it.
    Look::keepMaximised(this);
}

void SummaryDialog::closeEvent(QCloseEvent* event)
{
    ErrorReport::guarded([this] { FormClose(); });
    QDialog::closeEvent(event);
}


