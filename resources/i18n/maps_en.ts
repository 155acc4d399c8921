<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>maps</name>
    <message id="TFormUserMaps.User">
        <source>Użytkownik</source>
        <translation>User</translation>
    </message>
    <message id="TFormUserMaps.Regions">
        <source>Regiony</source>
        <translation>Regions</translation>
    </message>
    <message id="TFormUserMaps.AddressTypes">
        <source>Typy adresów</source>
        <translation>Address types</translation>
    </message>
    <message id="TFormUserMaps.AkcAddressCust">
        <source>Kontrahenci</source>
        <translation>Customers</translation>
    </message>
    <message id="TFormUserMaps.AkcAddressProd">
        <source>Producenci</source>
        <translation>Producers</translation>
    </message>
    <message id="TFormUserMaps.AkcAddressScale">
        <source>Instalacje wag</source>
        <translation>Scale installations</translation>
    </message>
    <message id="TFormUserMaps.KnowledgeTypes">
        <source>Typy bazy wiedzy</source>
        <translation>Knowledge base types</translation>
    </message>
    <message id="TFormUserMaps.Events">
        <source>Zdarzenia</source>
        <translation>Events</translation>
    </message>
    <message id="TFormUserMaps.AkcAddressAssembly">
        <source>Montaż</source>
        <translation>Installation</translation>
    </message>
    <message id="TFormUserMaps.AkcAddressService">
        <source>Serwis</source>
        <translation>Service</translation>
    </message>
    <message id="TFormUserMaps.AkcAddressLegalisation">
        <source>Legalizacja</source>
        <translation>Legalization</translation>
    </message>
    <message id="TFormUserMaps.AkcAddressToDo">
        <source>Do zrobienia</source>
        <translation>To do</translation>
    </message>
    <message id="TFormUserMaps.From">
        <source>Od</source>
        <translation>From</translation>
    </message>
    <message id="TFormUserMaps.To">
        <source>Do</source>
        <translation>To</translation>
    </message>
    <message id="TFormUserMaps.AkcRefreshUser">
        <source>Odśwież</source>
        <translation>Refresh</translation>
    </message>
    <message id="TFormUserMaps.AkcRefreshUserHint">
        <source>Odśwież adresy użytkownika</source>
        <translation>Refresh the user's addresses</translation>
    </message>
    <message id="TFormUserMaps.AkcClose">
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message id="TFormConfigMap.Node">
        <source>Mapa</source>
        <translation>Map</translation>
    </message>
    <message id="TFormConfigMap.Tiles">
        <source>Podkład mapy</source>
        <translation>Map tiles</translation>
    </message>
    <message id="TFormConfigMap.TileUrl">
        <source>Adres kafelków:</source>
        <translation>Tile address:</translation>
    </message>
    <message id="TFormConfigMap.TileAttribution">
        <source>Opis źródła (zawsze widoczny na mapie):</source>
        <translation>Attribution (always shown on the map):</translation>
    </message>
    <message id="TFormConfigMap.Geocoder">
        <source>Wyszukiwanie adresów w internecie</source>
        <translation>Online address lookup</translation>
    </message>
    <message id="TFormConfigMap.GeocoderOn">
        <source>Szukaj położenia ulic w usłudze internetowej</source>
        <translation>Look street positions up at an online service</translation>
    </message>
    <message id="TFormConfigMap.GeocoderUrl">
        <source>Adres usługi:</source>
        <translation>Service address:</translation>
    </message>
    <message id="TFormConfigMap.GeocoderNote">
        <source>Gdy wyszukiwanie jest włączone, adresy z mapy (miasto, kod pocztowy i ulica) są wysyłane do tej usługi. Bez niego adresy stoją w środku swojego miasta.</source>
        <translation>When the lookup is on, the addresses shown on the map (town, post code and street) are sent to that service. Without it an address stands at the centre of its town.</translation>
    </message>
    <message id="TFormConfigMap.Defaults">
        <source>Przywróć domyślne</source>
        <translation>Restore defaults</translation>
    </message>
    <message id="TFormConfigMap.SaveFailed">
        <source>Nie udało się zapisać ustawień mapy!</source>
        <translation>The map settings could not be saved!</translation>
    </message>
    <message id="TFormCityDetail.Latitude">
        <source>Szerokość geograficzna:</source>
        <translation>Latitude:</translation>
    </message>
    <message id="TFormCityDetail.Longitude">
        <source>Długość geograficzna:</source>
        <translation>Longitude:</translation>
    </message>
    <message id="TFormCityDetail.PositionHint">
        <source>Położenie miasta na mapie (stopnie, np. 52.23 i 21.01); puste: brak</source>
        <translation>The town's position on the map (degrees, e.g. 52.23 and 21.01); empty: none</translation>
    </message>
    <message id="TFormCityDetail.BadPosition">
        <source>Podaj obie współrzędne: szerokość od -90 do 90 i długość od -180 do 180, albo żadnej!</source>
        <translation>Give both coordinates, latitude from -90 to 90 and longitude from -180 to 180, or neither!</translation>
    </message>
</context>
</TS>
