#include "visual/dialogs/modi_fxt_class.h"

#include "seams/prompt.h"
#include "visual/dialogs/dmx_reloc_class.h"
#include "visual/dialogs/enter_guard.h"
#include "visual/project/fixture_model.h"
#include "visual/project/light_effect.h"
#include "visual/project/v_project.h"
#include "visual/window/fixture_icon.h"
#include "visual/window/zr_vgraph_class.h"
#include "xml/xml_node.h"

#include <QPushButton>

#include <algorithm>

namespace {

constexpr int dmxLast = 512;
// A variant entry's name in the hierarchy ("_basic_" for the one shown as
// "basic"), beside its item number.
constexpr int variantNameRole = Qt::UserRole + 1;

zrVGraph_class* shownVisWindow()
{
    return vis_project ? qobject_cast<zrVGraph_class*>(vis_project->visWindow.data()) : nullptr;
}

// The number in the item's first "dmx" element's "range"; 0 without one.
int itemRange(xml_node* item)
{
    xml_node* dmx = item ? item->findChild(QStringLiteral("dmx")) : nullptr;
    const QString* range = dmx ? dmx->elementValue(QStringLiteral("range")) : nullptr;
    bool ok = false;
    const int n = range ? range->trimmed().toInt(&ok) : 0;
    return ok ? n : 0;
}

bool anyNonZero(const std::vector<int>& v, size_t count)
{
    for (size_t i = 0; i < count && i < v.size(); ++i)
        if (v[i] != 0)
            return true;
    return false;
}

} // namespace

ModiFxt_class::ModiFxt_class(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    zrVGraph_class* window = shownVisWindow();
    fixture = window ? window->contextFixture : nullptr;
    if (!fixture) {
        // Rejected as soon as it runs: nothing to show or save.
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    setWindowTitle(tr("Fixture No. %1").arg(fixture->number));
    sbXPos->setValue(fixture->posX);
    sbYPos->setValue(fixture->posY);
    sbXPos->setMaximum(window->fieldWidth);
    sbYPos->setMaximum(window->fieldHeight);
    cbProvider->addItem(tr("<choose one>", "provider"), 0);
    cbModel->addItem(tr("<choose one>", "model"), 0);
    cbVariant->addItem(tr("<choose one>", "variant"), 0);
    if (xml_node* hierarchy = vis_project->hierarchy) {
        QStringList providers;
        for (const auto& p : hierarchy->children)
            providers << p->name;
        std::sort(providers.begin(), providers.end());
        cbProvider->addItems(providers);
    }
    if (xml_node* device = fixture->deviceNode) {
        if (const QString* label = device->elementValue(QStringLiteral("label")))
            leLabel->setText(*label);
        if (const QString* comment = device->elementValue(QStringLiteral("comment")))
            teComment->append(*comment);
        if (const QString* dmx = device->elementValue(QStringLiteral("dmx"))) {
            bool ok = false;
            const int first = dmx->toInt(&ok);
            sbDmx->setValue(ok ? first : 1);
        }
        if (const QString* power = device->elementValue(QStringLiteral("power")))
            sbPower->setValue(power->toInt());
        else
            sbPower->setValue(100);
    }
    dial->setValue(fixture->rotation);
    channelCount = fixture->channelCount;
    reloc = fixture->reloc;
    relocPossibility();

    // Enter in a text or number field means OK; in a combo box it only
    // closes the choice, and the relocation table opens only when aimed at.
    okButton->setDefault(true);
    enter_guard::install(this);

    connect(okButton, &QPushButton::pressed, this, &ModiFxt_class::modiSave);
    connect(cancelButton, &QPushButton::pressed, this, &QDialog::close);
    connect(dial, &QDial::valueChanged, this, &ModiFxt_class::rotateValue);
    // The provider box is not editable: its text changes only with its entry.
    connect(cbProvider, &QComboBox::currentTextChanged, this, &ModiFxt_class::providerChanged);
    connect(cbModel, qOverload<int>(&QComboBox::currentIndexChanged), this, &ModiFxt_class::modelChanged);
    connect(cbVariant, qOverload<int>(&QComboBox::currentIndexChanged), this,
        qOverload<int>(&ModiFxt_class::relocPossibility));
    connect(pbReloc, &QPushButton::pressed, this, &ModiFxt_class::changeReloc);
    // The first channel may move the relocated channels and open their
    // table: taken when finished (Enter, leaving the box) or stepped, not at
    // the 5 that 50 passes through.
    sbDmx->setKeyboardTracking(false);
    connect(sbDmx, qOverload<int>(&QSpinBox::valueChanged), this, &ModiFxt_class::fstChnl);
    // The angle shown is the fixture's, not the form's "0".
    rotateValue(dial->value());

    // The current model chosen through the boxes, each choice filling the
    // next box; by its names, which the library in use may number
    // otherwise than the project.
    if (xml_node* item = fixture->libItem) {
        const std::pair<QComboBox*, const char*> boxes[] = { { cbProvider, "provider" }, { cbModel, "model" } };
        for (const auto& [box, leaf] : boxes) {
            const QString* text = item->elementValue(QLatin1String(leaf));
            const int index = text ? box->findText(*text, Qt::MatchExactly | Qt::MatchCaseSensitive) : -1;
            if (index > 0)
                box->setCurrentIndex(index);
        }
        if (cbModel->currentIndex() > 0) {
            const int index = cbVariant->findData(variantKey(*item), variantNameRole);
            if (index > 0)
                cbVariant->setCurrentIndex(index);
        }
    }
}

ModiFxt_class::~ModiFxt_class() = default;

void ModiFxt_class::rotateValue(int) { lbValue->setText(QString::number(dial->value())); }

void ModiFxt_class::providerChanged(const QString& provider)
{
    xml_node* hierarchy = vis_project ? vis_project->hierarchy : nullptr;
    if (!hierarchy)
        return;
    while (cbModel->count() > 1)
        cbModel->removeItem(cbModel->count() - 1);
    xml_node* providerNode = hierarchy->findChild(provider);
    if (!providerNode)
        return;
    QStringList models;
    for (const auto& m : providerNode->children)
        models << m->name;
    std::sort(models.begin(), models.end());
    for (const QString& m : std::as_const(models))
        cbModel->addItem(m, 1);
    for (const auto& m : providerNode->children) {
        const int index = cbModel->findText(m->name, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index > 0)
            cbModel->setItemData(index, int(m->elements.size()));
    }
    relocPossibility();
}

void ModiFxt_class::modelChanged(int index)
{
    xml_node* hierarchy = vis_project ? vis_project->hierarchy : nullptr;
    if (!hierarchy)
        return;
    while (cbVariant->count() > 1)
        cbVariant->removeItem(cbVariant->count() - 1);
    const int n = cbModel->itemData(index).toInt();
    if (n < 1)
        return;
    xml_node* providerNode = hierarchy->findChild(cbProvider->currentText());
    xml_node* modelNode = providerNode ? providerNode->findChild(cbModel->currentText()) : nullptr;
    if (!modelNode)
        return;
    for (const auto& leaf : modelNode->elements) {
        const bool basic = leaf->name.isEmpty() || leaf->name == QLatin1String("_basic_");
        cbVariant->addItem(basic ? tr("basic") : leaf->name, leaf->value);
        cbVariant->setItemData(cbVariant->count() - 1, leaf->name, variantNameRole);
    }
    if (n == 1)
        cbVariant->setCurrentIndex(1);
    relocPossibility();
}

void ModiFxt_class::relocPossibility(int) { relocPossibility(); }

void ModiFxt_class::relocPossibility()
{
    const int p = cbProvider->currentIndex();
    const int m = cbModel->currentIndex();
    const int v = cbVariant->currentIndex();
    // The item is the one "OK" gives the fixture: the project's own of the
    // model chosen when it has one, else the library's.
    xml_node* found = p > 0 && m > 0 && v > 0 ? fixtureItem(chosenItem()) : nullptr;
    int count = 0;
    if (!found) {
        lbNumberOfCh->setText(QStringLiteral("?"));
    } else {
        xml_node* dmx = found->findChild(QStringLiteral("dmx"));
        const QString* range = dmx ? dmx->elementValue(QStringLiteral("range")) : nullptr;
        count = std::clamp(itemRange(found), 0, fixtureMaxChannels);
        lbNumberOfCh->setText(range ? *range : QStringLiteral("0"));
    }
    // The fixture's last channel at most 512; a model of more channels than
    // that cannot be placed (saving refuses it).
    sbDmx->setMaximum(std::max(1, dmxLast + 1 - count));
    // The relocation table has a row for each channel of the item chosen.
    if (found)
        channelCount = count;
    if (!found || count < 2) {
        pbReloc->setEnabled(false);
        pbReloc->setText(tr("Relocation table (empty)"));
        return;
    }
    pbReloc->setEnabled(true);
    pbReloc->setText(anyNonZero(reloc, reloc.size()) ? tr("Relocation table") : tr("Relocation table (empty)"));
}

void ModiFxt_class::fstChnl(int first)
{
    bool changed = false;
    for (size_t i = 0; i < reloc.size(); ++i) {
        const int at = int(i);
        if (first + at + reloc[i] < 1) {
            reloc[i] = 1 - first - at;
            changed = true;
        }
        if (first + at + reloc[i] > dmxLast) {
            reloc[i] = dmxLast - first - at;
            changed = true;
        }
    }
    if (changed)
        changeReloc();
}

void ModiFxt_class::changeReloc()
{
    dmxReloc_class dialog(this);
    if (prompt().exec(&dialog) != QDialog::Accepted)
        return;
    pbReloc->setText(
        anyNonZero(reloc, size_t(std::max(0, channelCount))) ? tr("Relocation table") : tr("Relocation table (empty)"));
}

xml_node* ModiFxt_class::chosenItem() const
{
    const int v = cbVariant->currentIndex();
    if (!vis_project || v <= 0 || cbVariant->itemData(v).toInt() <= 0)
        return nullptr;
    return vis_project->listedItem(cbProvider->currentText(), cbModel->currentText(),
        cbVariant->itemData(v, variantNameRole).toString(), cbVariant->itemData(v).toString());
}

xml_node* ModiFxt_class::fixtureItem(xml_node* item) const
{
    if (!item)
        return nullptr;
    // The fixture's own item while it is the model chosen, were there
    // another copy of it.
    if (fixture && fixture->libItem && sameModel(*fixture->libItem, *item))
        return fixture->libItem;
    xml_node* own = vis_project ? vis_project->projectItemFor(item) : nullptr;
    return own ? own : item;
}

bool ModiFxt_class::channelsFit(xml_node* item)
{
    const int first = sbDmx->value();
    bool fits = first <= dmxLast;
    if (fits) {
        if (item) {
            const int count = itemRange(item);
            // The offsets the save keeps: the dialog's when their number
            // matches the item's channels, none otherwise.
            const bool keep = count >= 0 && reloc.size() == size_t(count);
            for (int i = 0; fits && i < std::min(count, fixtureMaxChannels + 1); ++i) {
                const qint64 at = qint64(first) + i + (keep ? reloc[size_t(i)] : 0);
                fits = at >= 1 && at <= dmxLast;
            }
        }
    }
    if (!fits)
        prompt().warning(this, tr("DMX channels"),
            tr("The fixture's channels must lie within DMX channels 1 to 512:\nchoose a lower start channel!"));
    return fits;
}

void ModiFxt_class::modiSave()
{
    if (!fixture || !vis_project)
        return;
    xml_node* device = fixture->deviceNode;
    if (!device || !vis_project->projectDesc)
        return;
    xml_node* chosen = chosenItem();
    if (!chosen && cbVariant->currentData().toInt() > 0) {
        // Listed by a library no longer in use: no library item to give.
        prompt().warning(this, tr("Library"),
            tr("The model chosen is in no fixtures library in use:\nread its library again or choose another one!"));
        return;
    }
    // No model chosen (yet), say after only the provider was changed: the
    // fixture keeps the model it has rather than losing it.
    if (!channelsFit(chosen ? fixtureItem(chosen) : fixture->libItem))
        return;
    xml_node* oldItem = fixture->libItem;
    const int oldFirst = fixture->firstChannel;

    if (chosen) {
        // The project's own copy of the model, taken from the library when
        // it has none yet, under a number of its own.
        xml_node* item = fixtureItem(chosen);
        if (item != fixture->libItem)
            item = vis_project->takeIntoProject(chosen);
        fixture->libItem = item;
        device->setElement(QStringLiteral("library"), *item->attribute(QStringLiteral("nr")));
        fixture->complete = true;
    } else if (!fixture->libItem) {
        device->removeElement(QStringLiteral("library"));
        fixture->complete = false;
    }

    fixture->posX = sbXPos->value();
    fixture->posY = sbYPos->value();
    fixture->rotation = dial->value();
    fixture->storeGeometry();
    zrVGraph_class* window = shownVisWindow();
    if (auto* icon = qobject_cast<fixture_icon*>(fixture->icon.data()); icon && window)
        icon->move(window->fieldToCanvas(fixture->posX, fixture->posY));

    fixture->firstChannel = sbDmx->value() - 1;
    device->setElement(QStringLiteral("dmx"), QString::number(fixture->firstChannel + 1));
    device->setElement(QStringLiteral("label"), leLabel->text());
    device->setElement(QStringLiteral("comment"), teComment->toPlainText());
    device->setElement(QStringLiteral("power"), QString::number(sbPower->value()));

    bool changed = fixture->libItem != oldItem || fixture->channelCount < 0;
    channelCount = fixture->complete ? std::clamp(itemRange(fixture->libItem), 0, fixtureMaxChannels) : 0;
    if (reloc.size() != size_t(channelCount))
        reloc.assign(size_t(channelCount), 0);
    if (!changed)
        for (size_t i = 0; i < size_t(channelCount); ++i)
            if (i >= fixture->reloc.size() || fixture->reloc[i] != reloc[i])
                changed = true;
    fixture->reloc = reloc;
    fixture->channelCount = channelCount;

    QList<chnlMapEntry>& map = vis_project->chnlMap;
    if (changed) {
        map.removeIf([this](const chnlMapEntry& e) { return e.fixture == fixture; });
        fixture->functions = QString(12, u'-');
        for (int& c : fixture->fnChannel)
            c = -1;
        xml_node* relocNode = device->findChild(QStringLiteral("reloc"));
        if (relocNode)
            relocNode->clear();
        else
            relocNode = device->addChild(QStringLiteral("reloc"));
        for (size_t i = 0; i < reloc.size(); ++i) {
            if (reloc[i] == 0)
                continue;
            auto leaf = std::make_unique<xml_elem>(
                QStringLiteral("channel"), QString::number(reloc[i]), relocNode->level + 1);
            leaf->setAttribute(QStringLiteral("nr"), QString::number(i + 1));
            relocNode->appendElement(std::move(leaf));
        }
        if (fixture->libItem) {
            deriveFixtureChannels(fixture, map);
            applyItemGeometry(fixture, fixture->libItem);
        }
        std::stable_sort(map.begin(), map.end(), chnlMapLess);
    } else if (fixture->firstChannel != oldFirst) {
        vis_project->moveFixtureChannels(fixture, fixture->firstChannel - oldFirst);
    }

    if (auto* icon = qobject_cast<fixture_icon*>(fixture->icon.data())) {
        icon->updateIcon();
        icon->repaint();
    }
    accept();
}
