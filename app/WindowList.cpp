/*
 * Keeps one table of the program's windows. Each row is made by WINDOW from a class and its global
 * pointer: a creator that constructs the window and stores it in the global, and a destroyer that
 * deletes it and sets the global to nullptr. createWindows runs every creator in table order and
 * returns the widgets in that order. destroyWindows runs every destroyer from the last row back to
 * the first. startUp settles interrupted writes, creates all windows, shows the first one and
 * hands it to FirstShowing, so row 1 must stay the window shown at start.
 */
#include "app/WindowList.h"

#include "codes/frmCarta.h"
#include "codes/frmCodFisc.h"
#include "codes/frmCodici_Comuni.h"
#include "codes/frmCodici_Documenti.h"
#include "codes/frmCodici_Stati.h"
#include "codes/frmCodici_Tipo.h"
#include "codes/frmIban.h"
#include "codes/frmPartitaIva.h"
#include "common/frmAllegaCartella.h"
#include "guests/frmCartella.h"
#include "guests/frmClienti.h"
#include "guests/frmTrovaClienti.h"
#include "guests/frmTrovaSegnalati.h"
#include "guests/frmExpClienti.h"
#include "guests/frmExpConto.h"
#include "guests/frmStampaClienti.h"
#include "guests/frmStampaConto.h"
#include "pricelist/frmGiacenza.h"
#include "pricelist/frmExpServizi.h"
#include "pricelist/frmServizi.h"
#include "pricelist/frmSottoscorta.h"
#include "pricelist/frmStampaServizi.h"
#include "pricelist/frmTrovaServizi.h"
#include "receipts/frmLogo.h"
#include "receipts/frmMenuRicevute.h"
#include "receipts/frmNumerazione.h"
#include "receipts/frmRicevute.h"
#include "receipts/frmSospese.h"
#include "receipts/frmTrovaRicevute.h"
#include "reporting/frmAnteprimaRicevuta.h"
#include "reporting/frmExpRicevute.h"
#include "reporting/frmPDF_Ricevuta.h"
#include "reporting/frmRiepAnnuale.h"
#include "reporting/frmRiepMensile.h"
#include "reporting/frmRiepTrimestrale.h"
#include "reporting/frmStampaRicevuta.h"
#include "reporting/frmStatistiche.h"
#include "shell/frmAvvio.h"
#include "shell/frmCambiaPassword.h"
#include "common/frmGuida.h"
#include "shell/frmInfo.h"
#include "shell/frmPassword.h"
#include "shell/frmSplash.h"

// What a stopped write leaves is settled at start.
#include "platform/FirstShowing.h"
#include "platform/durable/SafeWrite.h"

#include <QWidget>

// One row per window class: the class and its global instance.
#define WINDOW(Class, global)                                                                    \
    WindowClass                                                                                  \
    {                                                                                            \
        #Class, [] { return static_cast<QWidget*>(global = new Class); },                        \
            [] { delete global; global = nullptr; }                                              \
    }

// The table is a function-local static, built on the first call and then shared, so createWindows
// and destroyWindows walk the same 43 rows in the same order.
const QList<WindowClass>& windowClasses()
{
    // Rows 1 to 6 first; from row 7 on, class names in order ignoring the case of A-Z.
    static const QList<WindowClass> list = {
        WINDOW(TfrmPassword, frmPassword),                    //  1  the main window
        WINDOW(TfrmAvvio, frmAvvio),                          //  2
        WINDOW(TfrmCambiaPassword, frmCambiaPassword),        //  3
        WINDOW(TfrmGuida, frmGuida),                          //  4
        WINDOW(TfrmInfo, frmInfo),                            //  5
        WINDOW(TfrmSplash, frmSplash),                        //  6
        WINDOW(TfrmAllegaCartella, frmAllegaCartella),        //  7
        WINDOW(TfrmAnteprimaRicevuta, frmAnteprimaRicevuta), //  8
        WINDOW(TfrmCarta, frmCarta),                          //  9
        WINDOW(TfrmCartella, frmCartella),                    // 10
        WINDOW(TfrmClienti, frmClienti),                      // 11
        WINDOW(TfrmCodFisc, frmCodFisc),                      // 12
        WINDOW(TfrmCodici_Comuni, frmCodici_Comuni),          // 13
        WINDOW(TfrmCodici_Documenti, frmCodici_Documenti),    // 14
        WINDOW(TfrmCodici_Stati, frmCodici_Stati),            // 15
        WINDOW(TfrmCodici_Tipo, frmCodici_Tipo),              // 16
        WINDOW(TfrmExpClienti, frmExpClienti),                // 17
        WINDOW(TfrmExpConto, frmExpConto),                    // 18
        WINDOW(TfrmExpRicevute, frmExpRicevute),              // 19
        WINDOW(TfrmExpServizi, frmExpServizi),                // 20
        WINDOW(TfrmGiacenza, frmGiacenza),                    // 21
        WINDOW(TfrmIban, frmIban),                            // 22
        WINDOW(TfrmLogo, frmLogo),                            // 23
        WINDOW(TfrmMenuRicevute, frmMenuRicevute),            // 24
        WINDOW(TfrmNumerazione, frmNumerazione),              // 25
        WINDOW(TfrmPartitaIva, frmPartitaIva),                // 26
        WINDOW(TfrmPDF_Ricevuta, frmPDF_Ricevuta),            // 27
        WINDOW(TfrmRicevute, frmRicevute),                    // 28
        WINDOW(TfrmRiepAnnuale, frmRiepAnnuale),              // 29
        WINDOW(TfrmRiepMensile, frmRiepMensile),              // 30
        WINDOW(TfrmRiepTrimestrale, frmRiepTrimestrale),      // 31
        WINDOW(TfrmServizi, frmServizi),                      // 32
        WINDOW(TfrmSospese, frmSospese),                      // 33
        WINDOW(TfrmSottoscorta, frmSottoscorta),              // 34
        WINDOW(TfrmStampaClienti, frmStampaClienti),          // 35
        WINDOW(TfrmStampaConto, frmStampaConto),              // 36
        WINDOW(TfrmStampaRicevuta, frmStampaRicevuta),        // 37
        WINDOW(TfrmStampaServizi, frmStampaServizi),          // 38
        WINDOW(TfrmStatistiche, frmStatistiche),              // 39
        WINDOW(TfrmTrovaClienti, frmTrovaClienti),            // 40
        WINDOW(TfrmTrovaRicevute, frmTrovaRicevute),          // 41
        WINDOW(TfrmTrovaSegnalati, frmTrovaSegnalati),        // 42
        WINDOW(TfrmTrovaServizi, frmTrovaServizi),            // 43
    };
    return list;
}

QList<QWidget*> createWindows()
{
    QList<QWidget*> created;
    // Each creator assigns to its global unconditionally, so the globals are expected to be empty
    // here. A window whose constructor reads another window's global sees it set only if that row
    // comes earlier.
    for (const WindowClass& window : windowClasses()) created.append(window.create());
    return created;
}

void destroyWindows()
{
    const QList<WindowClass>& list = windowClasses();
    // Reverse order deletes row 43 first and row 1, the password window, last, mirroring creation.
    // Each destroyer nulls its global, so a second call only deletes null pointers, which does
    // nothing.
    for (auto it = list.rbegin(); it != list.rend(); ++it) it->destroy();
}

QWidget* startUp()
{
    // Runs before any window is constructed, so no window sees what a stopped write left behind.
    SafeWrite::recoverStoppedWrites();
    const QList<QWidget*> windows = createWindows();
    // The table has 43 rows, so first() never meets an empty list; it is row 1, TfrmPassword.
    QWidget* main = windows.first();
    main->show();
    // Called after show(), so FirstShowing receives a window that has already been asked to
    // appear.
    FirstShowing::prepareWhileIdleAfterPainting(main);
    // The caller may ignore the result; the window also stays reachable through its global
    // frmPassword.
    return main;
}
