#pragma once
// The rows of a one-column list whose texts and backgrounds come from the
// configuration: a row works out what it shows when a view or a caller first
// asks for it after the list was told to show anew, and keeps it until the
// next time. Showing a list of thousands of rows costs a look at the rows in
// view once the event loop runs again, and only those of them that show
// something else are painted again; only the rows painted are ever elided.
// It belongs to the list, so that it lives as long as the rows. GUI thread
// only.

#include <QBrush>
#include <QFontMetrics>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <utility>

class QTableWidget;

class lazy_rows : public QObject
{
public:
    using TextOf = std::function<QString(int row)>;
    using BrushOf = std::function<QBrush(int row)>;

    // Rows of column 0 of `list`, their texts and backgrounds from the
    // functions given, which must stay callable as long as the list lives.
    // The list's new items are rows of this kind too.
    lazy_rows(QTableWidget* list, TextOf textOf, BrushOf brushOf);
    lazy_rows(const lazy_rows&) = delete;
    lazy_rows& operator=(const lazy_rows&) = delete;

    // Every row shows its text as it is now, or `emptyText` for a row whose
    // text is empty: whole, or elided at the right to the width of column 0
    // with the list's font as they are now.
    void showTexts(bool elided, const QString& emptyText);
    // Every row shows its background as it is now.
    void showBackgrounds();
    // Every row of the list an item of this kind: the rows are looked over
    // when rows came or went since the last time (an item set on a row by
    // other code is not looked for).
    void makeRows();

    // What row `row` shows, worked out now (for the rows themselves).
    QString text(int row) const;
    // The row's whole text, never elided: what its tooltip shows, since a
    // description is often longer than the list is wide.
    QString wholeText(int row) const;
    QBrush background(int row) const { return brushOf(row); }
    // Raised by each showTexts / showBackgrounds: a row holding an older
    // stamp works out its text or background again.
    unsigned textStamp() const { return textStamps; }
    unsigned brushStamp() const { return brushStamps; }

    // Tells the views of `list` that rows first..last of column 0 show
    // something new in `role`.
    static void announce(QTableWidget* list, int first, int last, int role);

private:
    // The rows of the list in view, first and last; none for a list not on
    // screen.
    std::pair<int, int> rowsInView() const;
    // Keeps what the rows in view show, once until the event loop runs
    // again, and has announceChanged run then.
    void keepShown();
    // Tells the views of the rows in view that show something other than
    // what was kept.
    void announceChanged();

    QTableWidget* list;
    TextOf textOf;
    BrushOf brushOf;
    unsigned textStamps = 0;
    unsigned brushStamps = 0;
    bool elide = false;
    QString placeholder;
    bool made = false; // every row an item of this kind since rows last came or went
    QFontMetrics metrics;
    int width = 0;
    bool checkPosted = false;
    int shownFirst = 0;
    QList<QVariant> shownTexts;
    QList<QVariant> shownBrushes;
    // Rows without a description share one text: it is elided once.
    mutable QString lastText;
    mutable QString lastElided;
};
