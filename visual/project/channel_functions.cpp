/*
 * Turns texts from the fixtures library into the numeric codes of the header's enums. Unknown
 * figures and anchors fall back to a default, while a channel without a usable function gives -1,
 * which must be tested for before the code serves as an index. Colour functions are a base code
 * plus a colour offset, so the enum's order must keep to that arithmetic.
 */
#include "visual/project/channel_functions.h"

#include "xml/xml_node.h"

const QString functionLetters = QStringLiteral("RGBMDrgbmSW");

int shapeCode(const QString* shape)
{
    if (!shape)
        return shapeLine;
    if (*shape == QLatin1String("circle") || *shape == QLatin1String("ellipse"))
        return shapeCircle;
    if (*shape == QLatin1String("fountain"))
        return shapeFountain;
    return shapeLine;
}

int anchorCode(const QString* anchor)
{
    if (!anchor)
        return anchorNone;
    static const char* const names[] = { "left_up", "left_down", "right_up", "right_down" };
    // The names stand in enum order: "right_up" is at index 2 and gives 1 + 2 = 3, anchorRightUp.
    for (int i = 0; i < 4; ++i)
        if (*anchor == QLatin1String(names[i]))
            return anchorLeftUp + i;
    return anchorNone;
}

namespace {

// 0 red, 1 green, 2 blue, 3 any other colour: the value is compared as
// text, the "name" attribute of any "color" leaf regardless of case.
int colourIndex(const xml_node& channel)
{
    const QString* value = channel.elementValue(QStringLiteral("color"));
    const auto named = [&channel](const char* letter) {
        return channel.findElementByAttr(QStringLiteral("color"), QStringLiteral("name"), QLatin1String(letter))
            != nullptr;
    };
    if (*value == QLatin1String("255,0,0") || named("R"))
        return 0;
    if (*value == QLatin1String("0,255,0") || named("G"))
        return 1;
    if (*value == QLatin1String("0,0,255") || named("B"))
        return 2;
    return 3;
}

} // namespace

int channelFunctionCode(const xml_node& channel)
{
    const QString* function = channel.elementValue(QStringLiteral("function"));
    if (!function)
        return -1;
    if (*function == QLatin1String("dimmer"))
        return fnDimmer;
    if (*function == QLatin1String("spring"))
        return fnSpring;
    if (*function == QLatin1String("spring-switch"))
        return fnSpringSwitch;
    // colourIndex dereferences this element's value, so the check has to precede both calls.
    if (!channel.element(QStringLiteral("color")))
        return -1;
    if (*function == QLatin1String("brightness"))
        return fnRed + colourIndex(channel);
    // A filter of colour "0,0,255" gives 5 + 2 = 7, fnFilterBlue.
    if (*function == QLatin1String("filter"))
        return fnFilterRed + colourIndex(channel);
    return -1;
}
