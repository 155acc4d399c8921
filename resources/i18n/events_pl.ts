<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>events</name>
    <message id="TFormEventTypeList.Caption">
        <source>Typy zdarzeń</source>
        <translation>Typy zdarzeń</translation>
    </message>
    <message id="TFormEventTypeList.ColumnName">
        <source>Typ zdarzenia</source>
        <translation>Typ zdarzenia</translation>
    </message>
    <message id="TFormEventTypeDetail.Header">
        <source>Typ zdarzenia</source>
        <translation>Typ zdarzenia</translation>
    </message>
    <message id="TFormEventStatusList.Caption">
        <source>Statusy zdarzeń</source>
        <translation>Statusy zdarzeń</translation>
    </message>
    <message id="TFormEventStatusList.ColumnName">
        <source>Status zdarzenia</source>
        <translation>Status zdarzenia</translation>
    </message>
    <message id="TFormEventStatusList.ColumnSymbol">
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message id="TFormEventStatusList.ColumnReminder">
        <source>Przypomnienie</source>
        <translation>Przypomnienie</translation>
    </message>
    <message id="TFormEventStatusDetail.Header">
        <source>Status zdarzenia</source>
        <translation>Status zdarzenia</translation>
    </message>
    <message id="TFormEventStatusDetail.Reminder">
        <source>Przypomnij przed [dni]:</source>
        <translation>Przypomnij przed [dni]:</translation>
    </message>
    <message id="TFormEventStatusDetail.Symbol">
        <source>Symbol:</source>
        <translation>Symbol:</translation>
    </message>
    <message id="TFormEventStatusDetail.EndsEvent">
        <source>Kończy zdarzenie</source>
        <translation>Kończy zdarzenie</translation>
    </message>
</context>
</TS>
