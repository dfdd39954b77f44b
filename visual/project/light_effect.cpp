#include "visual/project/light_effect.h"

#include "xml/xml_node.h"

#include <QCoreApplication>

lightEffect::lightEffect(int nr, int x, int y, QObject* parent)
    : QObject(parent)
    , number(nr)
    , posX(x)
    , posY(y)
{
    for (int& c : fnChannel)
        c = -1;
    setObjectName(QStringLiteral("Efekt_%1").arg(nr));
}

lightEffect::~lightEffect()
{
    delete icon;
    delete light;
    delete cross;
}

void lightEffect::describeFixture()
{
    description = QCoreApplication::translate("lightEffect", "Fixture No. %1 ").arg(number);
    if (!libItem) {
        description += QCoreApplication::translate("lightEffect", ": undefined!");
        return;
    }
    for (const char* leaf : { "model", "variant", "provider" })
        if (const QString* v = libItem->elementValue(QLatin1String(leaf)))
            description += QLatin1String(": ") + *v;
    const QString* dmx = deviceNode ? deviceNode->elementValue(QStringLiteral("dmx")) : nullptr;
    if (!dmx)
        return;
    description += QLatin1String(" ( ") + *dmx + QLatin1String(" - ");
    const xml_node* model = libItem->findChild(QStringLiteral("dmx"));
    const QString* range = model ? model->elementValue(QStringLiteral("range")) : nullptr;
    bool firstOk = false;
    bool rangeOk = false;
    const int first = dmx->toInt(&firstOk);
    const int count = range ? range->toInt(&rangeOk) : 0;
    if (firstOk && rangeOk)
        description += QStringLiteral("%1 )").arg(qint64(first) + count - 1);
    else
        description += QLatin1String("? )");
}

void lightEffect::storeGeometry()
{
    if (!deviceNode)
        return;
    xml_node* geometry = deviceNode->findChild(QStringLiteral("geometry"));
    if (!geometry)
        geometry = deviceNode->addChild(QStringLiteral("geometry"));
    geometry->setElement(QStringLiteral("x"), QString::number(posX));
    geometry->setElement(QStringLiteral("y"), QString::number(posY));
    geometry->setElement(QStringLiteral("rotate"), QString::number(rotation));
}
