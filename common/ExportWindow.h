#pragma once
#include "platform/FixedDialog.h"
// The archive export windows: an archive shown in a grid when the window opens, exported as a
// spreadsheet by "Esporta archivio", a help topic, "Esci", and the status text with the commands'
// hints. Each export gives its columns, archive, file and topic as data.
#include "common/EsportaFoglio.h"
#include "common/ExportGrid.h"
#include "common/HelpTopics.h"

#include <QList>
#include <QSize>
#include <QString>
#include <functional>

class PictureButton;
class QLabel;

class ExportWindow : public FixedDialog {
    Q_OBJECT
public:
    // A column after "N.": the record field it shows, in the grid and in the file.
    struct Column {
        QString field;
        QString header;        // in the grid
        int width;             // in the grid, pixels
        bool editable;
        QString sheetLabel;    // in the file
        int sheetWidth;        // in the file
    };

    struct Setup {
        QString objectName;
        QString caption;
        QSize size{862, 560};
        const RecordLayout* layout = nullptr;
        std::function<QString()> archivePath;   // asked each time the window is shown
        QList<Column> columns;
        int designRows = 10;
        QString confirmation = ConfermaEsportazioneArchivio;
        QString fileName;
        QString sheetName;
        HelpTopic help;
    };

    ExportGridView* grdRecords;
    PictureButton* cmdEsporta;
    PictureButton* cmdGuida;
    PictureButton* cmdEsci;
    QLabel* panInfo;

    ExportGridModel* model() const { return grdRecords->gridModel(); }

    // Fills the grid by one scan of the archive; a failure keeps the rows read and shows the
    // archive message.
    void FormShow();
    // The spreadsheet of every grid row as it stands; the window stays open. After a failed
    // filling nothing is written: the grid does not hold the archive, and the last whole export
    // stays as it was.
    EsitoFoglio cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();

    static const QString InitialInfo;   // "Esportazione archivio in Microsoft Excel."

protected:
    ExportWindow(const Setup& setup, QWidget* parent);
    void showEvent(QShowEvent* event) override;
    // For a window whose archive is the one its opener has open.
    void setArchivePath(std::function<QString()> path) { s.archivePath = std::move(path); }

private:
    Setup s;
    bool archiveRead = false;
};

// An export window's help topic: its title, its first paragraph and the two paragraphs every
// export window's topic ends with.
HelpTopic exportHelpTopic(const QString& title, const QString& first);
