#pragma once
// The text of the "About this fixture..." box: number, place, library
// model, description, label and the DMX channels the fixture uses. Its
// texts translate with the visualisation window's.

#include <QCoreApplication>
#include <QString>

class lightEffect;
class xml_node;

class fixture_info
{
    Q_DECLARE_TR_FUNCTIONS(zrVGraph_class)
public:
    // The lines joined by "\r\n".
    static QString text(const lightEffect& fixture);

private:
    static QString leafOrUndefined(xml_node* item, const char* leaf);
    static QString itemDescription(xml_node* item);
    static QString dmxLine(const lightEffect& fixture, const QString& dmx);
};
