<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>customers</name>
    <message id="TFormAddressTypeList.Caption">
        <source>Typy adresów</source>
        <translation>Typy adresów</translation>
    </message>
    <message id="TFormAddressTypeDetail.Header">
        <source>Typ adresu</source>
        <translation>Typ adresu</translation>
    </message>
    <message id="TFormPositionList.Caption">
        <source>Lista stanowisk</source>
        <translation>Lista stanowisk</translation>
    </message>
    <message id="TFormPositionDetail.Header">
        <source>Stanowisko</source>
        <translation>Stanowisko</translation>
    </message>
</context>
</TS>
