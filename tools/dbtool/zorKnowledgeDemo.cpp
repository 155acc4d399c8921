/*
 * Fills the knowledge base with four fixed demo types of scale-service data and, when asked, one
 * benchmark type with generated elements. TKnowledgeDemo does all of this in one transaction
 * through three prepared stored-procedure calls. The type call returns the type id, the field call
 * returns each field id, and the value call stores one value and returns the element number. For
 * each type the order is fixed: the type, its "Opis" description field, its other fields, then
 * each element's description value followed by its field values. Values are committed every 5000,
 * and a failure rolls back the open work and rethrows.
 */
#include "zorKnowledgeDemo.h"

#include "fbQuery.h"
#include "fbTransaction.h"

#include <QStringList>

#include <initializer_list>
#include <vector>

namespace {

// One field of a demo type; Address is passed to the procedure's ADRES parameter as 1 or 0.
struct TDemoField {
    const char *Name;
    bool Address = false;
};

// One element: the values of the fields in order, then the description.
struct TDemoElement {
    std::vector<const char *> Values;
    const char *Description = "";
};

// Description says whether the type's "Opis" field is in use; when false the field is still
// created, but saved with USUN set. Each element's Values match Fields by position.
struct TDemoType {
    const char *Name;
    bool Description;
    std::vector<TDemoField> Fields;
    std::vector<TDemoElement> Elements;
};

// Built once, on the first call, and kept for the program's life; Run walks the types in this
// order.
const std::vector<TDemoType> &DemoTypes()
{
    static const std::vector<TDemoType> types = {
        {"Dostawcy części",
         true,
         {{"Firma"}, {"Adres", true}, {"Telefon"}, {"Asortyment"}},
         {
             {{"Elektro-Tens sp. z o.o.", "ul. Przemysłowa 12, 30-701 Kraków", "12 655 40 10",
               "czujniki tensometryczne"},
              "Rabat 8% przy zamówieniu powyżej 10 czujników."},
             {{"Kabel-Pol", "ul. Fabryczna 4, 43-300 Bielsko-Biała", "33 812 22 90", "przewody ekranowane"},
              "Dostawa w 2 dni robocze."},
             {{"Mierniki Wagowe S.C.", "al. Jana Pawła II 41, 31-864 Kraków", "12 411 05 77", "mierniki, wyświetlacze"},
              ""},
             {{"Stal-Konstrukcje", "ul. Hutnicza 8, 40-241 Katowice", "32 203 14 60", "pomosty, najazdy"},
              "Wykonują pomosty pod wymiar."},
             {{"Odważniki Polska", "ul. Kościuszki 120, 50-442 Wrocław", "71 344 18 21", "wzorce masy klasy M1 i F2"},
              "Wzorce z świadectwem wzorcowania."},
             {{"Hydro-Serwis", "ul. Portowa 3, 80-557 Gdańsk", "58 343 90 12", "siłowniki, uszczelnienia"}, ""},
         }},
        {"Kody błędów mierników",
         true,
         {{"Miernik"}, {"Kod"}, {"Przyczyna"}, {"Rozwiązanie"}},
         {
             {{"PUE 7", "Err 1", "przeciążenie wagi", "zdjąć ładunek, sprawdzić ogranicznik"},
              "Powtarza się przy uszkodzonym czujniku."},
             {{"PUE 7", "Err 4", "brak sygnału z czujnika", "sprawdzić przewód i puszkę połączeniową"}, ""},
             {{"PUE 7", "Err 8", "zerowanie poza zakresem", "wykonać kalibrację zera"}, ""},
             {{"RINCO 400", "E-03", "błąd pamięci ustawień", "przywrócić ustawienia fabryczne, kalibracja"},
              "Zapisać parametry przed wymianą płyty."},
             {{"RINCO 400", "E-11", "niestabilny wynik", "sprawdzić uziemienie i ekran przewodu"}, ""},
             {{"WT-200", "---", "zasilanie poniżej 10 V", "wymienić zasilacz"}, ""},
             {{"WT-200", "OL", "przekroczony zakres przetwornika", "sprawdzić czujniki, korekcja narożna"},
              "Często po zalaniu puszki."},
         }},
        {"Wzorce masy",
         true,
         {{"Numer"}, {"Klasa"}, {"Masa"}, {"Świadectwo"}, {"Ważne do"}},
         {
             {{"W-001", "M1", "20 kg", "GUM/2025/1182", "2027-03-31"}, "Komplet 25 sztuk, przyczepa nr 2."},
             {{"W-002", "M1", "500 kg", "GUM/2025/1183", "2027-03-31"}, ""},
             {{"W-010", "F2", "5 kg", "OUM-KR/2024/77", "2026-11-30"}, "Tylko do wag laboratoryjnych."},
             {{"W-011", "F2", "1 kg", "OUM-KR/2024/78", "2026-11-30"}, ""},
             {{"W-020", "M2", "1000 kg", "GUM/2023/4410", "2026-02-28"}, "Do ponownego wzorcowania."},
         }},
        {"Procedury sprawdzeń",
         false,
         {{"Klasa wagi"}, {"Obciążenie"}, {"Błąd dopuszczalny"}},
         {
             {{"III", "do 500 e", "± 0,5 e"}},
             {{"III", "500 e – 2000 e", "± 1,0 e"}},
             {{"III", "powyżej 2000 e", "± 1,5 e"}},
             {{"IIII", "do 50 e", "± 0,5 e"}},
             {{"II", "do 5000 e", "± 0,5 e"}},
         }},
    };
    return types;
}

// Values of the measuring type: varied, repeatable texts.
QString BenchValue(int element, int slot)
{
    static const char *const Words[] = {"Waga",       "Czujnik",     "Pomost", "Miernik", "Przewód",  "Najazd",
                                        "Kalibracja", "Legalizacja", "Serwis", "Montaż",  "Odważnik", "Puszka"};
    static const char *const Cities[] = {"Kraków", "Łódź", "Gdańsk", "Poznań", "Wrocław", "Żywiec", "Opole"};
    // Wrapping unsigned arithmetic mixes element and slot, so the same pair always gives the same
    // text; e.g. element 1, slot 0: h = 2654435761, h % 12 = 1, giving "Czujnik 1".
    const quint32 h = quint32(element) * 2654435761u + quint32(slot) * 40503u;
    switch (slot) {
    case 0: return QStringLiteral("%1 %2").arg(QString::fromUtf8(Words[h % 12])).arg(element);
    case 1: return QString::fromUtf8(Cities[(h >> 8) % 7]);
    // Two groups, 100–999 and 1000–9999, joined by a dash.
    case 2: return QStringLiteral("%1-%2").arg((h >> 4) % 900 + 100).arg((h >> 12) % 9000 + 1000);
    case 3:
        // Months run 1–12 and days 1–28, zero-padded, so every generated date exists in its month.
        return QStringLiteral("2026-%1-%2")
            .arg((h >> 3) % 12 + 1, 2, 10, QLatin1Char('0'))
            .arg((h >> 7) % 28 + 1, 2, 10, QLatin1Char('0'));
    // Slot 4 and any higher slot: a lowercased word plus a number below 100000.
    default: return QString::fromUtf8(Words[(h >> 16) % 12]).toLower() + QStringLiteral(" nr %1").arg(h % 100000);
    }
}

class TKnowledgeDemo {
public:
    TKnowledgeDemo(TFbConnection &connection, const std::function<void(const QString &)> &progress)
        : Tr_(connection, QStringLiteral("knowledge demo")), Progress_(progress),
          Type_(Tr_, QStringLiteral("EXECUTE PROCEDURE WIEDZA_TYP_DODAJ(:NAZWA, 0)")),
          Field_(Tr_,
                 QStringLiteral("EXECUTE PROCEDURE WIEDZA_DODAJ_POLE(:OPIS, :USUN, 0, :NAZWA_POLA, :ADRES, :ID_TYP)")),
          Value_(Tr_, QStringLiteral("EXECUTE PROCEDURE WIEDZA_DODAJ_ELEM(:NUMER, :WARTOSC, :ID_BAZA_WIEDZY, 0)"))
    {}

    // Returns the counts of rows added. A type that already exists is skipped together with its
    // elements, so a rerun adds only the types that are missing.
    TKnowledgeDemoSummary Run(int benchElements)
    {
        try {
            for (const TDemoType &t : DemoTypes()) {
                QStringList fields;
                QList<bool> address;
                for (const TDemoField &f : t.Fields) {
                    fields.append(QString::fromUtf8(f.Name));
                    address.append(f.Address);
                }
                qint32 descriptionField = 0;
                QList<qint32> ids;
                // AddType fails only when the type procedure gives no positive id, and then none
                // of that type's elements are added.
                if (!AddType(QString::fromUtf8(t.Name), t.Description, fields, address, descriptionField, ids))
                    continue;
                for (const TDemoElement &e : t.Elements) {
                    QStringList values;
                    for (const char *v : e.Values)
                        values.append(QString::fromUtf8(v));
                    AddElement(descriptionField, QString::fromUtf8(e.Description), ids, values);
                }
            }
            // Commits the fixed types before the bench type starts, so a failure while filling the
            // bench type leaves them in place.
            Tr_.Commit();
            if (benchElements > 0)
                AddBenchType(benchElements);
            Tr_.Commit();
            Say(QStringLiteral("Knowledge base: %1 types, %2 elements, %3 values")
                    .arg(Summary_.Types)
                    .arg(Summary_.Elements)
                    .arg(Summary_.Values));
        } catch (...) {
            // Undoes only the work since the last commit, then passes the error on to the caller.
            Tr_.Rollback();
            throw;
        }
        return Summary_;
    }

private:
    // Number of values between the intermediate commits in SaveValue.
    static constexpr int CommitEvery = 5000;

    void Say(const QString &line)
    {
        if (Progress_)
            Progress_(line);
    }

    // Returns the field id from NEW_ID; every field, the description field included, counts in
    // Summary_.Fields.
    qint32 SaveField(bool description, bool inactive, const QString &name, bool address, qint32 type)
    {
        Field_.ParamByName("OPIS").SetInt(description ? 1 : 0);
        Field_.ParamByName("USUN").SetInt(inactive ? 1 : 0);
        Field_.ParamByName("NAZWA_POLA").SetString(name);
        Field_.ParamByName("ADRES").SetInt(address ? 1 : 0);
        Field_.ParamByName("ID_TYP").SetInt(type);
        Field_.Execute();
        ++Summary_.Fields;
        return Field_.FieldByName("NEW_ID").AsInt();
    }

    bool AddType(const QString &name, bool description, const QStringList &fields, const QList<bool> &address,
                 qint32 &descriptionField, QList<qint32> &ids)
    {
        Type_.ParamByName("NAZWA").SetString(name);
        Type_.Execute();
        const qint32 type = Type_.FieldByName("NEW_ID").AsInt();
        // A non-positive id means the procedure did not create the type; nothing is counted and no
        // fields are made.
        if (type <= 0)
            return false; // there already
        ++Summary_.Types;
        // The description field is created first for every type, and its id is kept apart from ids
        // so that AddElement can write the description before the other values.
        descriptionField = SaveField(true, !description, QStringLiteral("Opis"), false, type);
        for (int i = 0; i < fields.size(); ++i)
            ids.append(SaveField(false, false, fields.at(i), address.value(i), type));
        return true;
    }

    qint32 SaveValue(qint32 number, const QString &text, qint32 field)
    {
        Value_.ParamByName("NUMER").SetInt(number);
        Value_.ParamByName("WARTOSC").SetString(text);
        Value_.ParamByName("ID_BAZA_WIEDZY").SetInt(field);
        Value_.Execute();
        ++Summary_.Values;
        // SinceCommit_ is not reset by the commits in Run, so its count carries across both phases
        // and the first bench batch may be shorter than 5000.
        if (++SinceCommit_ >= CommitEvery) {
            Tr_.Commit();
            SinceCommit_ = 0;
        }
        // Returns NOWY_NUMER; the first call for an element, with number 0, uses it to learn the
        // new element's number.
        return Value_.FieldByName("NOWY_NUMER").AsInt();
    }

    void AddElement(qint32 descriptionField, const QString &description, const QList<qint32> &fields,
                    const QStringList &values)
    {
        // The description value makes the element and gives its number.
        const qint32 number = SaveValue(0, description, descriptionField);
        // Values are matched to fields by position, and a missing value is stored as an empty
        // string. Each element writes its field count plus one values: 5 for a "Dostawcy części"
        // element, so 30 for that type's six elements.
        for (int i = 0; i < fields.size(); ++i)
            SaveValue(number, values.value(i), fields.at(i));
        ++Summary_.Elements;
    }

    void AddBenchType(int elements)
    {
        qint32 descriptionField = 0;
        QList<qint32> ids;
        if (!AddType(KnowledgeBenchTypeName(), true,
                     {QStringLiteral("Nazwa"), QStringLiteral("Miasto"), QStringLiteral("Telefon"),
                      QStringLiteral("Data"), QStringLiteral("Uwagi")},
                     {false, false, false, false, false}, descriptionField, ids))
            return;
        // Reports progress at every fifth of the run but not at the last element. 1000 elements
        // give step 200 and lines at 200, 400, 600 and 800; below 5 elements the step is 1.
        const int step = qMax(1, elements / 5);
        for (int e = 1; e <= elements; ++e) {
            QStringList values;
            for (int s = 0; s < 5; ++s)
                values.append(BenchValue(e, s));
            // Element e gets the description "Element pomiarowy e" and the BenchValue texts for
            // slots 0 to 4, so the same count always produces the same data.
            AddElement(descriptionField, QStringLiteral("Element pomiarowy %1").arg(e), ids, values);
            if (e % step == 0 && e < elements)
                Say(QStringLiteral("%1: %2 of %3 elements").arg(KnowledgeBenchTypeName()).arg(e).arg(elements));
        }
    }

    // Declared before the queries because their constructors take Tr_, and members are built in
    // declaration order.
    TFbTransaction Tr_;
    std::function<void(const QString &)> Progress_;
    TFbQuery Type_;
    TFbQuery Field_;
    TFbQuery Value_;
    TKnowledgeDemoSummary Summary_;
    // Values saved since the last intermediate commit made in SaveValue.
    int SinceCommit_ = 0;
};

} // namespace

// The same name also appears in the benchmark progress lines.
QString KnowledgeBenchTypeName()
{
    return QString::fromUtf8("Elementy do pomiaru");
}

// Builds a TKnowledgeDemo for a single run; a benchElements of 0 or less skips the benchmark type.
TKnowledgeDemoSummary FillKnowledgeDemo(TFbConnection &connection, int benchElements,
                                        const std::function<void(const QString &)> &progress)
{
    TKnowledgeDemo demo(connection, progress);
    return demo.Run(benchElements);
}
