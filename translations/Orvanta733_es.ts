<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>gui_class</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;Views</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Upgrade</source>
        <translation>A&amp;ctualización</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Cerrar la aplicación</translation>
    </message>
    <message>
        <source>&amp;Open file</source>
        <translation>&amp;Abrir archivo</translation>
    </message>
    <message>
        <source>Open configuration file</source>
        <translation>Abrir un archivo de configuración</translation>
    </message>
    <message>
        <source>&amp;Save file</source>
        <translation>&amp;Guardar archivo</translation>
    </message>
    <message>
        <source>Save configuration file</source>
        <translation>Guardar el archivo de configuración</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Clear current configuration</source>
        <translation>Borrar la configuración actual</translation>
    </message>
    <message>
        <source>Operations on files and exit</source>
        <translation>Operaciones con archivos y salida</translation>
    </message>
    <message>
        <source>Change language to: </source>
        <translation>Cambiar idioma a: </translation>
    </message>
    <message>
        <source>Change application language</source>
        <translation>Cambiar el idioma de la aplicación</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>Information about application</source>
        <translation>Información sobre la aplicación</translation>
    </message>
</context>
</TS>
