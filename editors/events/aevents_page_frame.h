#pragma once
// What every events page shares: the list of the page's events with their
// descriptions and colours, the title of the selected event, its
// description editor, the description of the target of the selected action,
// and the action list pane of the selected event. A page gives its numbers
// and texts; the frame does the rest. GUI thread only.

#include <QModelIndex>
#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QTableWidget;
class aevents_conf_widget;

class aevents_page_frame : public QWidget
{
    Q_OBJECT
public:
    ~aevents_page_frame() override;
    // Rebuilds every row, the pane, the title and the description edit.
    virtual void refreshPage();

    int currentEvent = 0;
    QTableWidget* eventList = nullptr;
    aevents_conf_widget* actionPane = nullptr;
    QLabel* titleLabel = nullptr;
    QLineEdit* descEdit = nullptr;
    QLineEdit* targetDescLine = nullptr;
    QLabel* descLabel = nullptr; // "Event description:"

public slots:
    // Selection: the pane follows the selected event.
    void inputChange(const QModelIndex& current, const QModelIndex& previous);
    // The selected action's target described.
    void descChange(int type, int numer);
    // The description edit's text stored for the current event.
    void changeDesc();
    // The show under the page was replaced (cleared, read from a file or
    // from the controller): the same row, its event's actions as the show
    // now holds them, no action selected and no target described; the
    // page's own selection slot does it, as a new choice of the row would.
    void afterReload();

protected:
    // What a page is made of.
    struct page_params
    {
        int firstEvent;
        int rows;
        QString header;
        int paneKind;
        int paneHeight = 520;
        int titleWidth = 250;
        QString initialTitle;
        // A second list column (the delays page): its header and the widths
        // of both columns; none when the header is empty.
        QString secondHeader = QString();
        int columnWidth = 180;
        int secondWidth = 0;
    };

    explicit aevents_page_frame(QWidget* parent);
    // Builds the widgets and shows the first event; called once by the page's
    // constructor, which is when the page's rules can be asked.
    void build(const page_params& params);

    // The page's rules, by row (0 = the page's first event).
    virtual QString rowText(int row) const = 0;
    virtual QString titleText(int row) const = 0;
    // The row text after its description was edited.
    virtual QString editedRowText(int row) const { return rowText(row); }
    // The source of the row's event cannot fire: its row is beige and the
    // pane is disabled while it is selected.
    virtual bool rowUnusable(int) const { return false; }
    // What the description edit shows for an undescribed event.
    virtual QString descFallback(int) const { return QString(); }

    // Connects the list's current-row signal to the page's selection slot.
    virtual void connectSelection();
    // The page's selection slot, run by a reselection.
    virtual void select(const QModelIndex& current, const QModelIndex& previous) { inputChange(current, previous); }

    // Every row's text and colour; a page whose rows are more than a text
    // and the colour by action count gives its own.
    virtual void refreshRows();

    // The selection slot run again with the current row as both rows: the
    // pane re-reads its event and the enabling source is looked at anew.
    void reselect();
    // A reselection of a page not shown on a window on screen leaves the
    // rows to the page's next refresh.
    bool rowsWaitForShow() const { return rowsLeftForShow; }
    // The row's text elided to the list and its colour.
    void writeRow(int row, const QString& text);
    void colourRow(int row);
    // The description of the page's event of `row`, trimmed.
    QString eventDescription(int row) const;

    int firstEvent = 0;

private:
    // A reselection of a page not shown: its rows wait for the page's next
    // refresh.
    bool rowsLeftForShow = false;
};
