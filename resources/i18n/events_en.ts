<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>events</name>
    <message id="TFormEventTypeList.Caption">
        <source>Typy zdarzeń</source>
        <translation>List of event types</translation>
    </message>
    <message id="TFormEventTypeList.ColumnName">
        <source>Typ zdarzenia</source>
        <translation>Event type</translation>
    </message>
    <message id="TFormEventTypeDetail.Header">
        <source>Typ zdarzenia</source>
        <translation>Event type</translation>
    </message>
    <message id="TFormEventStatusList.Caption">
        <source>Statusy zdarzeń</source>
        <translation>List of event statuses</translation>
    </message>
    <message id="TFormEventStatusList.ColumnName">
        <source>Status zdarzenia</source>
        <translation>Event status</translation>
    </message>
    <message id="TFormEventStatusList.ColumnSymbol">
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message id="TFormEventStatusList.ColumnReminder">
        <source>Przypomnienie</source>
        <translation>Reminder</translation>
    </message>
    <message id="TFormEventStatusDetail.Header">
        <source>Status zdarzenia</source>
        <translation>Event status</translation>
    </message>
    <message id="TFormEventStatusDetail.Reminder">
        <source>Przypomnij przed [dni]:</source>
        <translation>Remind me earlier [days]:</translation>
    </message>
    <message id="TFormEventStatusDetail.Symbol">
        <source>Symbol:</source>
        <translation>Symbol:</translation>
    </message>
    <message id="TFormEventStatusDetail.EndsEvent">
        <source>Kończy zdarzenie</source>
        <translation>Ends the event</translation>
    </message>
</context>
</TS>
