<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>help</name>
    <message id="TFormManual.Caption">
        <source>Instrukcja użytkownika</source>
        <translation>User manual</translation>
    </message>
    <message id="TFormManual.Back">
        <source>Wstecz</source>
        <translation>Back</translation>
    </message>
    <message id="TFormManual.Forward">
        <source>Dalej</source>
        <translation>Forward</translation>
    </message>
    <message id="TFormManual.Contents">
        <source>Spis treści</source>
        <translation>Contents</translation>
    </message>
    <message id="TFormManual.OpenOutside">
        <source>Otwórz poza programem</source>
        <translation>Open outside the program</translation>
    </message>
    <message id="TFormManual.OpenOutsideHint">
        <source>Otwiera bieżący rozdział programem, którego pulpit używa do stron HTML</source>
        <translation>Opens the current chapter with the program the desktop uses for HTML pages</translation>
    </message>
    <message id="TFormManual.MissingPage">
        <source>Brak pliku instrukcji:</source>
        <translation>The manual file is missing:</translation>
    </message>
    <message id="TFormMainZor.ManualMissing">
        <source>Instrukcja nie jest zainstalowana (brak folderu „%s”).</source>
        <translation>The manual is not installed (the folder “%s” is missing).</translation>
    </message>
    <message id="TFormMainZor.HelpNotSet">
        <source>Program nie jest ustawiony. Ustaw go w menu Program → Ustawienia, na stronie „Pomoc zdalna”.</source>
        <translation>No program is set. Set it in Program → Settings, on the “Remote support” page.</translation>
    </message>
    <message id="TFormMainZor.HelpMissing">
        <source>Nie ma programu „%s”. Ustaw go w menu Program → Ustawienia, na stronie „Pomoc zdalna”.</source>
        <translation>The program “%s” does not exist. Set it in Program → Settings, on the “Remote support” page.</translation>
    </message>
    <message id="TFormConfig.NodeSupport">
        <source>Pomoc zdalna</source>
        <translation>Remote support</translation>
    </message>
    <message id="TFrameConfigSupport.GroupTeamViewer">
        <source>Pomoc Online - TeamViewer</source>
        <translation>Online Help - TeamViewer</translation>
    </message>
    <message id="TFrameConfigSupport.GroupAnyDesk">
        <source>Pomoc Online - AnyDesk</source>
        <translation>Online Help - AnyDesk</translation>
    </message>
    <message id="TFrameConfigSupport.Program">
        <source>Program:</source>
        <translation>Program:</translation>
    </message>
    <message id="TFrameConfigSupport.Browse">
        <source>Wybierz program...</source>
        <translation>Choose the program...</translation>
    </message>
    <message id="TFrameConfigSupport.Arguments">
        <source>Argumenty:</source>
        <translation>Arguments:</translation>
    </message>
    <message id="TFrameConfigSupport.ArgumentsHint">
        <source>Jeden argument w wierszu; każdy trafia do programu dokładnie tak, jak go wpisano (spacje, cudzysłowy i średniki też).</source>
        <translation>One argument per line; each reaches the program exactly as typed (spaces, quotes and semicolons too).</translation>
    </message>
    <message id="TFrameConfigSupport.Caption">
        <source>Nazwa w menu:</source>
        <translation>Menu caption:</translation>
    </message>
    <message id="TFrameConfigSupport.CaptionHint">
        <source>puste: nazwa domyślna</source>
        <translation>empty: the default caption</translation>
    </message>
    <message id="TFrameConfigSupport.StateReady">
        <source>Program jest gotowy do uruchomienia.</source>
        <translation>The program is ready to start.</translation>
    </message>
    <message id="TFrameConfigSupport.StateNotSet">
        <source>Nie ustawiono programu: polecenie w menu Pomoc jest wyłączone.</source>
        <translation>No program set: the command in the Help menu is disabled.</translation>
    </message>
    <message id="TFrameConfigSupport.StateMissing">
        <source>Nie ma takiego pliku: polecenie w menu Pomoc jest wyłączone.</source>
        <translation>There is no such file: the command in the Help menu is disabled.</translation>
    </message>
    <message id="TFrameConfigSupport.StateNotRunnable">
        <source>Tego pliku nie można uruchomić: polecenie w menu Pomoc jest wyłączone.</source>
        <translation>This file cannot be run: the command in the Help menu is disabled.</translation>
    </message>
    <message id="TFrameConfigSupport.Note">
        <source>Program jest uruchamiany jako osobny proces, bez powłoki. Działające już programy nie są zamykane.</source>
        <translation>The program is started as a separate process, without a shell. Programs that already run are never closed.</translation>
    </message>
</context>
</TS>
