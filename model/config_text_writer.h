#pragma once
// Writes the text part of a configuration file: the descriptions of one
// configuration object, an empty settings element, the Visual Project
// page's field and the visual project's library, devices and groups.

#include "seams/project_field_values.h"

#include <QDateTime>
#include <QString>

class QTextStream;
class xml_node;
class zr733_controller_class;

struct config_text_visual
{
    project_field_values field;
    xml_node* projectDesc = nullptr; // the project's description tree; null for none
    QString groups; // the groups section as the visual project writes it
};

void writeConfigText(
    QTextStream& out, const zr733_controller_class& c, const QDateTime& when, const config_text_visual& visual);
// The part of it the visual project gives: the field, library, devices and
// groups sections.
void writeVisualText(QTextStream& out, const config_text_visual& visual);
