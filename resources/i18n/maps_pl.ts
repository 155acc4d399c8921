<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>maps</name>
    <message id="TFormUserMaps.User">
        <source>Użytkownik</source>
        <translation>Użytkownik</translation>
    </message>
    <message id="TFormUserMaps.Regions">
        <source>Regiony</source>
        <translation>Regiony</translation>
    </message>
    <message id="TFormUserMaps.AddressTypes">
        <source>Typy adresów</source>
        <translation>Typy adresów</translation>
    </message>
    <message id="TFormUserMaps.AkcAddressCust">
        <source>Kontrahenci</source>
        <translation>Kontrahenci</translation>
    </message>
    <message id="TFormUserMaps.AkcAddressProd">
        <source>Producenci</source>
        <translation>Producenci</translation>
    </message>
    <message id="TFormUserMaps.AkcAddressScale">
        <source>Instalacje wag</source>
        <translation>Instalacje wag</translation>
    </message>
    <message id="TFormUserMaps.KnowledgeTypes">
        <source>Typy bazy wiedzy</source>
        <translation>Typy bazy wiedzy</translation>
    </message>
    <message id="TFormUserMaps.Events">
        <source>Zdarzenia</source>
        <translation>Zdarzenia</translation>
    </message>
    <message id="TFormUserMaps.AkcAddressAssembly">
        <source>Montaż</source>
        <translation>Montaż</translation>
    </message>
    <message id="TFormUserMaps.AkcAddressService">
        <source>Serwis</source>
        <translation>Serwis</translation>
    </message>
    <message id="TFormUserMaps.AkcAddressLegalisation">
        <source>Legalizacja</source>
        <translation>Legalizacja</translation>
    </message>
    <message id="TFormUserMaps.AkcAddressToDo">
        <source>Do zrobienia</source>
        <translation>Do zrobienia</translation>
    </message>
    <message id="TFormUserMaps.From">
        <source>Od</source>
        <translation>Od</translation>
    </message>
    <message id="TFormUserMaps.To">
        <source>Do</source>
        <translation>Do</translation>
    </message>
    <message id="TFormUserMaps.AkcRefreshUser">
        <source>Odśwież</source>
        <translation>Odśwież</translation>
    </message>
    <message id="TFormUserMaps.AkcRefreshUserHint">
        <source>Odśwież adresy użytkownika</source>
        <translation>Odśwież adresy użytkownika</translation>
    </message>
    <message id="TFormUserMaps.AkcClose">
        <source>Zamknij</source>
        <translation>Zamknij</translation>
    </message>
    <message id="TFormConfigMap.Node">
        <source>Mapa</source>
        <translation>Mapa</translation>
    </message>
    <message id="TFormConfigMap.Tiles">
        <source>Podkład mapy</source>
        <translation>Podkład mapy</translation>
    </message>
    <message id="TFormConfigMap.TileUrl">
        <source>Adres kafelków:</source>
        <translation>Adres kafelków:</translation>
    </message>
    <message id="TFormConfigMap.TileAttribution">
        <source>Opis źródła (zawsze widoczny na mapie):</source>
        <translation>Opis źródła (zawsze widoczny na mapie):</translation>
    </message>
    <message id="TFormConfigMap.Geocoder">
        <source>Wyszukiwanie adresów w internecie</source>
        <translation>Wyszukiwanie adresów w internecie</translation>
    </message>
    <message id="TFormConfigMap.GeocoderOn">
        <source>Szukaj położenia ulic w usłudze internetowej</source>
        <translation>Szukaj położenia ulic w usłudze internetowej</translation>
    </message>
    <message id="TFormConfigMap.GeocoderUrl">
        <source>Adres usługi:</source>
        <translation>Adres usługi:</translation>
    </message>
    <message id="TFormConfigMap.GeocoderNote">
        <source>Gdy wyszukiwanie jest włączone, adresy z mapy (miasto, kod pocztowy i ulica) są wysyłane do tej usługi. Bez niego adresy stoją w środku swojego miasta.</source>
        <translation>Gdy wyszukiwanie jest włączone, adresy z mapy (miasto, kod pocztowy i ulica) są wysyłane do tej usługi. Bez niego adresy stoją w środku swojego miasta.</translation>
    </message>
    <message id="TFormConfigMap.Defaults">
        <source>Przywróć domyślne</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message id="TFormConfigMap.SaveFailed">
        <source>Nie udało się zapisać ustawień mapy!</source>
        <translation>Nie udało się zapisać ustawień mapy!</translation>
    </message>
    <message id="TFormCityDetail.Latitude">
        <source>Szerokość geograficzna:</source>
        <translation>Szerokość geograficzna:</translation>
    </message>
    <message id="TFormCityDetail.Longitude">
        <source>Długość geograficzna:</source>
        <translation>Długość geograficzna:</translation>
    </message>
    <message id="TFormCityDetail.PositionHint">
        <source>Położenie miasta na mapie (stopnie, np. 52.23 i 21.01); puste: brak</source>
        <translation>Położenie miasta na mapie (stopnie, np. 52.23 i 21.01); puste: brak</translation>
    </message>
    <message id="TFormCityDetail.BadPosition">
        <source>Podaj obie współrzędne: szerokość od -90 do 90 i długość od -180 do 180, albo żadnej!</source>
        <translation>Podaj obie współrzędne: szerokość od -90 do 90 i długość od -180 do 180, albo żadnej!</translation>
    </message>
</context>
</TS>
