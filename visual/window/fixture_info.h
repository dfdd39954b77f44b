#pragma once
// The text of the "About this fixture..." box: number, place, library
// model, description, label and the DMX channels the fixture uses. Its
// texts are translated in a context of their own, where the translation
// sources find them.

#include <QCoreApplication>
#include <QString>

class lightEffect;
class xml_node;

class fixture_info
{
    Q_DECLARE_TR_FUNCTIONS(fixture_info)
public:
    // The lines joined by "\r\n".
    static QString text(const lightEffect& fixture);

private:
    static QString leafOrUndefined(xml_node* item, const char* leaf);
    static QString itemDescription(xml_node* item);
    static QString dmxLine(const lightEffect& fixture, const QString& dmx);
};
