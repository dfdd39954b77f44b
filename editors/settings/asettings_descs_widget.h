#pragma once
// The descriptions page: every description of the configuration browsed and
// edited by category, straight in the configuration object's description
// arrays. GUI thread only.

#include <QStringList>
#include <QWidget>
#include <array>

class QComboBox;
class QLabel;
class showDesc_class;

class asettings_descs_widget : public QWidget
{
    Q_OBJECT
public:
    explicit asettings_descs_widget(QWidget* parent);

    static constexpr int categoryCount = 15;

    // A category's descriptions: the first of them and how many there are.
    struct DescRange
    {
        QString* first = nullptr;
        int count = 0;
    };

    QStringList labelFormats;
    std::array<DescRange, categoryCount> descArrays;
    QComboBox* categoryCombo = nullptr;
    QLabel* categoryLabel = nullptr;
    showDesc_class* descTable = nullptr;

    // The label of row `row` of category `category`, as the "Item" column shows it.
    QString rowLabel(int category, int row) const;

public slots:
    void chgCategory(int index);
    // Reloads the table of the current category.
    void fillTable();
};
