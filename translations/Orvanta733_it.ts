<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>gui_class</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>&amp;Views</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Upgrade</source>
        <translation>&amp;Aggiornamento</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Chiudi l'applicazione</translation>
    </message>
    <message>
        <source>&amp;Open file</source>
        <translation>&amp;Apri file</translation>
    </message>
    <message>
        <source>Open configuration file</source>
        <translation>Apri un file di configurazione</translation>
    </message>
    <message>
        <source>&amp;Save file</source>
        <translation>&amp;Salva file</translation>
    </message>
    <message>
        <source>Save configuration file</source>
        <translation>Salva il file di configurazione</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Cancella</translation>
    </message>
    <message>
        <source>Clear current configuration</source>
        <translation>Cancella la configurazione attuale</translation>
    </message>
    <message>
        <source>Operations on files and exit</source>
        <translation>Operazioni sui file e uscita</translation>
    </message>
    <message>
        <source>Change language to: </source>
        <translation>Cambia lingua in: </translation>
    </message>
    <message>
        <source>Change application language</source>
        <translation>Cambia la lingua dell'applicazione</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Information about application</source>
        <translation>Informazioni sull'applicazione</translation>
    </message>
</context>
</TS>
