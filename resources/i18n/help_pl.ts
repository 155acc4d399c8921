<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>help</name>
    <message id="TFormManual.Caption">
        <source>Instrukcja użytkownika</source>
        <translation>Instrukcja użytkownika</translation>
    </message>
    <message id="TFormManual.Back">
        <source>Wstecz</source>
        <translation>Wstecz</translation>
    </message>
    <message id="TFormManual.Forward">
        <source>Dalej</source>
        <translation>Dalej</translation>
    </message>
    <message id="TFormManual.Contents">
        <source>Spis treści</source>
        <translation>Spis treści</translation>
    </message>
    <message id="TFormManual.OpenOutside">
        <source>Otwórz poza programem</source>
        <translation>Otwórz poza programem</translation>
    </message>
    <message id="TFormManual.OpenOutsideHint">
        <source>Otwiera bieżący rozdział programem, którego pulpit używa do stron HTML</source>
        <translation>Otwiera bieżący rozdział programem, którego pulpit używa do stron HTML</translation>
    </message>
    <message id="TFormManual.MissingPage">
        <source>Brak pliku instrukcji:</source>
        <translation>Brak pliku instrukcji:</translation>
    </message>
    <message id="TFormMainZor.ManualMissing">
        <source>Instrukcja nie jest zainstalowana (brak folderu „%s”).</source>
        <translation>Instrukcja nie jest zainstalowana (brak folderu „%s”).</translation>
    </message>
    <message id="TFormMainZor.HelpNotSet">
        <source>Program nie jest ustawiony. Ustaw go w menu Program → Ustawienia, na stronie „Pomoc zdalna”.</source>
        <translation>Program nie jest ustawiony. Ustaw go w menu Program → Ustawienia, na stronie „Pomoc zdalna”.</translation>
    </message>
    <message id="TFormMainZor.HelpMissing">
        <source>Nie ma programu „%s”. Ustaw go w menu Program → Ustawienia, na stronie „Pomoc zdalna”.</source>
        <translation>Nie ma programu „%s”. Ustaw go w menu Program → Ustawienia, na stronie „Pomoc zdalna”.</translation>
    </message>
    <message id="TFormConfig.NodeSupport">
        <source>Pomoc zdalna</source>
        <translation>Pomoc zdalna</translation>
    </message>
    <message id="TFrameConfigSupport.GroupTeamViewer">
        <source>Pomoc Online - TeamViewer</source>
        <translation>Pomoc Online - TeamViewer</translation>
    </message>
    <message id="TFrameConfigSupport.GroupAnyDesk">
        <source>Pomoc Online - AnyDesk</source>
        <translation>Pomoc Online - AnyDesk</translation>
    </message>
    <message id="TFrameConfigSupport.Program">
        <source>Program:</source>
        <translation>Program:</translation>
    </message>
    <message id="TFrameConfigSupport.Browse">
        <source>Wybierz program...</source>
        <translation>Wybierz program...</translation>
    </message>
    <message id="TFrameConfigSupport.Arguments">
        <source>Argumenty:</source>
        <translation>Argumenty:</translation>
    </message>
    <message id="TFrameConfigSupport.ArgumentsHint">
        <source>Jeden argument w wierszu; każdy trafia do programu dokładnie tak, jak go wpisano (spacje, cudzysłowy i średniki też).</source>
        <translation>Jeden argument w wierszu; każdy trafia do programu dokładnie tak, jak go wpisano (spacje, cudzysłowy i średniki też).</translation>
    </message>
    <message id="TFrameConfigSupport.Caption">
        <source>Nazwa w menu:</source>
        <translation>Nazwa w menu:</translation>
    </message>
    <message id="TFrameConfigSupport.CaptionHint">
        <source>puste: nazwa domyślna</source>
        <translation>puste: nazwa domyślna</translation>
    </message>
    <message id="TFrameConfigSupport.StateReady">
        <source>Program jest gotowy do uruchomienia.</source>
        <translation>Program jest gotowy do uruchomienia.</translation>
    </message>
    <message id="TFrameConfigSupport.StateNotSet">
        <source>Nie ustawiono programu: polecenie w menu Pomoc jest wyłączone.</source>
        <translation>Nie ustawiono programu: polecenie w menu Pomoc jest wyłączone.</translation>
    </message>
    <message id="TFrameConfigSupport.StateMissing">
        <source>Nie ma takiego pliku: polecenie w menu Pomoc jest wyłączone.</source>
        <translation>Nie ma takiego pliku: polecenie w menu Pomoc jest wyłączone.</translation>
    </message>
    <message id="TFrameConfigSupport.StateNotRunnable">
        <source>Tego pliku nie można uruchomić: polecenie w menu Pomoc jest wyłączone.</source>
        <translation>Tego pliku nie można uruchomić: polecenie w menu Pomoc jest wyłączone.</translation>
    </message>
    <message id="TFrameConfigSupport.Note">
        <source>Program jest uruchamiany jako osobny proces, bez powłoki. Działające już programy nie są zamykane.</source>
        <translation>Program jest uruchamiany jako osobny proces, bez powłoki. Działające już programy nie są zamykane.</translation>
    </message>
</context>
</TS>
