/*
 * Fills a database that holds no customers or producers with a made-up but realistic data set for
 * a scale maker's customer records. The data covers dictionaries, users, producers with scale
 * types and kinds, and customers with contacts, addresses and scales. Each scale gets production,
 * installation, legal verification and service records, and the data ends with plain events and a
 * few stored files. TDemoBuilder::Run calls the steps in a fixed order on one transaction and
 * commits after each stage and every CommitEvery rows. Later steps draw on the ids that earlier
 * ones collected. Every choice comes from one TRandom seeded from the options, and every date is
 * relative to a "today" the options can fix, so one seed, day and starting database give the same
 * rows. The static tables above the builder hold the Polish words and the shares the choices draw
 * from, and TDemoSummary counts what was written.
 */
#include "zorDemoData.h"

#include "zorLocationData.h"

#include "zorClock.h"
#include "zorConstants.h"
#include "zorLegalExpiry.h"

#include "fbConnection.h"
#include "fbError.h"
#include "fbQuery.h"
#include "fbTransaction.h"

#include <QBuffer>
#include <QColor>
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <memory>

namespace {

// ---------------------------------------------------------------------
// Random numbers: xoshiro256** seeded through splitmix64, so that a seed
// gives the same sequence with every compiler and library (the standard
// distributions do not promise that).
// ---------------------------------------------------------------------
class TRandom {
public:
    // Each of the four state words is one splitmix64 step: the running value x gets a fixed
    // increment, then two multiply-xor-shift rounds mix it. This spreads even a small seed over
    // all 256 bits of state.
    explicit TRandom(quint64 seed)
    {
        quint64 x = seed;
        for (quint64 &s : State_) {
            x += 0x9E3779B97F4A7C15ULL;
            quint64 z = x;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
            s = z ^ (z >> 31);
        }
    }

    // The xoshiro256** output is the second state word times 5, rotated left by 7, times 9. The
    // state is then stirred with xors, a shift by 17 and a rotation by 45, ready for the next
    // call. Unsigned multiplication wraps, which the algorithm relies on.
    quint64 Next()
    {
        const quint64 result = Rotl(State_[1] * 5, 7) * 9;
        const quint64 t = State_[1] << 17;
        State_[2] ^= State_[0];
        State_[3] ^= State_[1];
        State_[1] ^= State_[2];
        State_[0] ^= State_[3];
        State_[2] ^= t;
        State_[3] = Rotl(State_[3], 45);
        return result;
    }

    // 0 .. n-1 (0 for n below 2)
    int Below(int n) { return n < 2 ? 0 : int(Next() % quint64(n)); }
    // lo .. hi, both included
    int Range(int lo, int hi) { return hi <= lo ? lo : lo + Below(hi - lo + 1); }
    // Below(100) yields 0..99, so Chance(35) holds for 35 of the 100 values; Chance(0) is never
    // true and Chance(100) always.
    bool Chance(int percent) { return Below(100) < percent; }
    // 0 .. n-1, low values much more often (a few big producers make most scales)
    int Skewed(int n)
    {
        // Shifting out 11 bits keeps 53 random bits, and dividing by 2^53 makes u a fraction in
        // [0, 1). Cubing it crowds results toward 0. For n = 3, index 0 comes for u below about
        // 0.693 (about 69%), index 1 up to about 0.874 (about 18%), and index 2 otherwise (about
        // 13%). The min keeps u close to 1 inside the range.
        const double u = double(Next() >> 11) * (1.0 / 9007199254740992.0);
        return std::min(n - 1, int(u * u * u * n));
    }
    // Index chosen with the given weights
    int Weighted(std::initializer_list<int> weights)
    {
        // Draws r below the sum of the weights and walks the weights, subtracting each one until r
        // falls inside one. For {15, 35, 35, 15} and r = 60: 60 is not below 15, so r becomes 45;
        // 45 is not below 35, so r becomes 10; 10 is below 35, so index 2 is returned.
        int total = 0;
        for (int w : weights)
            total += w;
        int r = Below(total);
        int i = 0;
        for (int w : weights) {
            if (r < w)
                return i;
            r -= w;
            ++i;
        }
        // Reached only when every weight is 0: Below(0) gives 0, and no weight is above it.
        return 0;
    }
    template <class T>
    const T &Pick(const QList<T> &list)
    {
        // Each element is equally likely through Below; the reference points into the caller's
        // list.
        return list.at(Below(int(list.size())));
    }

private:
    // Only called with k of 7 and 45, so neither shift is by 0 or 64 bits.
    static quint64 Rotl(quint64 x, int k) { return (x << k) | (x >> (64 - k)); }
    quint64 State_[4];
};

// Each literal is decoded as UTF-8, so the Polish letters in the tables below arrive intact in
// QString.
QStringList Words(std::initializer_list<const char *> list)
{
    QStringList words;
    words.reserve(int(list.size()));
    for (const char *w : list)
        words.append(QString::fromUtf8(w));
    return words;
}

// ---------------------------------------------------------------------
// People
// ---------------------------------------------------------------------
const QStringList &MaleNames()
{
    // Function-local static: the list is built on the first call and shared by reference
    // afterwards; the other word tables below work the same way.
    static const QStringList names =
        Words({"Jan",      "Andrzej",    "Piotr",     "Krzysztof", "Stanisław",  "Tomasz",    "Paweł",    "Józef",
               "Marcin",   "Marek",      "Michał",    "Grzegorz",  "Jerzy",      "Tadeusz",   "Adam",     "Łukasz",
               "Zbigniew", "Ryszard",    "Dariusz",   "Henryk",    "Mariusz",    "Kazimierz", "Wojciech", "Robert",
               "Mateusz",  "Marian",     "Rafał",     "Jacek",     "Janusz",     "Mirosław",  "Maciej",   "Sławomir",
               "Jarosław", "Kamil",      "Wiesław",   "Roman",     "Władysław",  "Jakub",     "Artur",    "Zdzisław",
               "Edward",   "Mieczysław", "Damian",    "Dawid",     "Przemysław", "Sebastian", "Czesław",  "Leszek",
               "Daniel",   "Waldemar",   "Bartosz",   "Szymon",    "Hubert",     "Patryk",    "Karol",    "Witold",
               "Bogdan",   "Zenon",      "Arkadiusz", "Radosław"});
    return names;
}

const QStringList &FemaleNames()
{
    static const QStringList names =
        Words({"Anna",     "Maria",      "Katarzyna", "Małgorzata", "Agnieszka", "Barbara",  "Ewa",     "Krystyna",
               "Elżbieta", "Magdalena",  "Joanna",    "Zofia",      "Monika",    "Teresa",   "Danuta",  "Natalia",
               "Karolina", "Aleksandra", "Marta",     "Beata",      "Dorota",    "Halina",   "Jadwiga", "Janina",
               "Jolanta",  "Iwona",      "Grażyna",   "Bożena",     "Renata",    "Urszula",  "Paulina", "Justyna",
               "Sylwia",   "Agata",      "Izabela",   "Emilia",     "Patrycja",  "Wiesława", "Alicja",  "Hanna",
               "Weronika", "Irena",      "Julia",     "Kinga",      "Edyta",     "Dominika", "Lucyna",  "Żaneta",
               "Marzena",  "Ilona"});
    return names;
}

// Surnames in their masculine form; FemaleSurname gives the other.
const QStringList &Surnames()
{
    static const QStringList names = Words(
        {"Nowak",         "Kowalski",      "Wiśniewski",  "Wójcik",      "Kowalczyk",    "Kamiński",    "Lewandowski",
         "Zieliński",     "Szymański",     "Woźniak",     "Dąbrowski",   "Kozłowski",    "Jankowski",   "Mazur",
         "Wojciechowski", "Kwiatkowski",   "Krawczyk",    "Kaczmarek",   "Piotrowski",   "Grabowski",   "Zając",
         "Pawłowski",     "Michalski",     "Król",        "Nowakowski",  "Wieczorek",    "Wróbel",      "Jabłoński",
         "Wróblewski",    "Majewski",      "Olszewski",   "Stępień",     "Malinowski",   "Jaworski",    "Adamczyk",
         "Dudek",         "Nowicki",       "Pawlak",      "Górski",      "Witkowski",    "Walczak",     "Sikora",
         "Baran",         "Rutkowski",     "Michalak",    "Szewczyk",    "Ostrowski",    "Tomaszewski", "Pietrzak",
         "Marciniak",     "Zalewski",      "Jakubowski",  "Jasiński",    "Zawadzki",     "Sadowski",    "Bąk",
         "Chmielewski",   "Włodarczyk",    "Borkowski",   "Czarnecki",   "Sawicki",      "Sokołowski",  "Urbański",
         "Kubiak",        "Maciejewski",   "Szczepański", "Kucharski",   "Wilk",         "Kalinowski",  "Lis",
         "Mazurek",       "Wysocki",       "Adamski",     "Kaźmierczak", "Wasilewski",   "Sobczak",     "Czerwiński",
         "Andrzejewski",  "Cieślak",       "Głowacki",    "Zakrzewski",  "Kołodziej",    "Sikorski",    "Krajewski",
         "Gajewski",      "Szymczak",      "Szulc",       "Baranowski",  "Laskowski",    "Brzeziński",  "Makowski",
         "Ziółkowski",    "Przybylski",    "Domański",    "Nowacki",     "Borowski",     "Błaszczyk",   "Chojnacki",
         "Ciesielski",    "Mróz",          "Szczepaniak", "Wesołowski",  "Górecki",      "Krupa",       "Kaczmarczyk",
         "Leszczyński",   "Lipiński",      "Kowalewski",  "Urbaniak",    "Kozak",        "Kania",       "Mikołajczyk",
         "Czajkowski",    "Mucha",         "Tomczak",     "Kozieł",      "Markowski",    "Kowalik",     "Nawrocki",
         "Brzozowski",    "Janik",         "Musiał",      "Wawrzyniak",  "Markiewicz",   "Orłowski",    "Tomczyk",
         "Jarosz",        "Kołodziejczyk", "Kurek",       "Kopeć",       "Żak",          "Wolski",      "Łuczak",
         "Dziedzic",      "Kot",           "Stasiak",     "Stankiewicz", "Piątek",       "Jóźwiak",     "Urban",
         "Dobrowolski",   "Pawlik",        "Kruk",        "Domagała",    "Piasecki",     "Wierzbicki",  "Karpiński",
         "Jastrzębski",   "Polak",         "Zięba",       "Janicki",     "Wójtowicz",    "Stefański",   "Sosnowski",
         "Bednarek",      "Majchrzak",     "Bielecki",    "Małecki",     "Maj",          "Sowa",        "Milewski",
         "Gajda",         "Klimek",        "Olejniczak",  "Ratajczak",   "Romanowski",   "Matuszewski", "Śliwiński",
         "Madej",         "Kasprzak",      "Wilczyński",  "Grzelak",     "Socha",        "Czajka",      "Kowal",
         "Bednarczyk",    "Skiba",         "Wrona",       "Owczarek",    "Marcinkowski", "Matusiak",    "Orzechowski",
         "Sobolewski",    "Kędzierski",    "Kurowski",    "Rogalski"});
    return names;
}

// Turns the masculine adjective forms into the feminine by replacing the final letter: "Kowalski"
// becomes "Kowalska", and "Zawadzki" (caught by the "dzki" test) becomes "Zawadzka". Nouns such as
// "Nowak" or "Wróbel" are returned unchanged.
QString FemaleSurname(const QString &surname)
{
    if (surname.endsWith(QLatin1String("ski")) || surname.endsWith(QLatin1String("cki"))
        || surname.endsWith(QLatin1String("dzki")))
        return surname.left(surname.size() - 1) + QLatin1Char('a');
    return surname;
}

// Lower-case ASCII for logins, e-mail addresses and web domains.
QString Latin(const QString &text)
{
    // Lower-casing comes first, so the replacements and the ASCII filter only see small letters.
    // For example, "Łukasz" becomes "łukasz", then "lukasz".
    QString decomposed = text.toLower();
    decomposed.replace(QChar(0x0142), QLatin1Char('l')); // l with stroke does not decompose
    // The sharp s has no decomposition either, so without this it would vanish instead of becoming
    // "ss".
    decomposed.replace(QChar(0x00DF), QLatin1String("ss"));
    // Compatibility decomposition splits letters such as "ś" or "ó" into a base letter and a
    // combining mark. The filter below then keeps the base letter and drops the mark, so
    // "Wiśniewski" becomes "wisniewski".
    decomposed = decomposed.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    // Every character at or above code 128 is dropped, not only the combining marks, so any letter
    // without an ASCII base disappears.
    for (QChar c : std::as_const(decomposed))
        if (c.unicode() < 128)
            out.append(c);
    return out;
}

// ---------------------------------------------------------------------
// Scale families: what a scale is made of, and which words describe it
// ---------------------------------------------------------------------
struct TCapacity {
    // thousandths of a kilogram, so that 0.22 kg is exact
    qint64 Grams[3];
};

// Everything a scale of one family may be made of; AddScale draws each property of a new scale
// from these lists and shares.
struct TFamily {
    QStringList TypeCodes; // series codes of the producers' scale types
    QStringList Kinds;
    QList<TCapacity> Capacities;
    QStringList Sensors;
    // Runs parallel to Sensors: the counts at position i are those a scale with sensor i can have.
    // Every entry of Families() lists as many count lists as sensors.
    QList<QList<int>> SensorCounts;                // how many of each sensor a scale has
    int CableMin, CableMax;                        // metres
    // Each share is passed to Random_.Chance for every scale of the family: legal verifications,
    // an installation record and a production order.
    int LegalShare, InstallShare, ProductionShare; // percent of the scales
    // Only families with this flag may get BuiltInDisplayId_ as their indicator.
    bool OwnDisplay;                               // a display built into the scale
};

// Must equal the number of entries in Families() and in the enum below. It sizes TProducer::Kinds
// and ProducersOf_, which are both indexed by family.
constexpr int FamilyCount = 5;
enum { FamTruck = 0, FamPlatform = 1, FamShop = 2, FamLab = 3, FamIndustrial = 4 };

// Stores kilograms as thousandths, rounding instead of truncating the floating product. Kg(0.082,
// 0.22) gives {82, 220, 0}, and unused ranges stay 0.
TCapacity Kg(double a, double b = 0, double c = 0)
{
    return {{qRound64(a * 1000), qRound64(b * 1000), qRound64(c * 1000)}};
}

// The entries must stay in the order of FamTruck … FamIndustrial, because every family index in
// this file (industries, producers, ids per family) refers to this position.
const QList<TFamily> &Families()
{
    static const QList<TFamily> families = {
        {Words({"WS", "WSN", "WSF", "TS"}),
         Words({"Waga samochodowa", "Waga samochodowa najazdowa", "Waga samochodowa fundamentowa", "Waga kolejowa"}),
         {Kg(30000), Kg(40000), Kg(50000), Kg(60000), Kg(80000), Kg(30000, 60000), Kg(40000, 60000)},
         Words({"Czujnik kolumnowy 30 t", "Czujnik kolumnowy 50 t", "Belka dwustronnie ścinana 25 t",
                "Czujnik kołyskowy 30 t"}),
         {{4, 6, 8}, {4, 6, 8}, {6, 8}, {4, 6, 8}},
         10,
         40,
         90,
         90,
         35,
         false},
        {Words({"WP", "WPN", "PL", "PM"}),
         Words({"Waga pomostowa", "Waga paletowa", "Waga platformowa", "Waga inwentarzowa", "Waga najazdowa niska"}),
         {Kg(300), Kg(600), Kg(1500), Kg(3000), Kg(6000), Kg(300, 600), Kg(600, 1500), Kg(1500, 3000)},
         Words({"Belka zginana 500 kg", "Belka zginana 1 t", "Belka ścinana 2 t", "Czujnik jednopunktowy 300 kg"}),
         {{4}, {4}, {4}, {1}},
         3,
         10,
         70,
         60,
         30,
         false},
        {Words({"WK", "WE", "WSK"}),
         Words({"Waga sklepowa", "Waga kalkulacyjna", "Waga etykietująca", "Waga kontrolna"}),
         {Kg(6, 15), Kg(15, 30), Kg(3, 6, 15), Kg(6, 15, 30), Kg(15), Kg(30)},
         Words({"Czujnik jednopunktowy 30 kg", "Czujnik jednopunktowy 50 kg"}),
         {{1}, {1}},
         0,
         2,
         95,
         20,
         0,
         true},
        {Words({"WL", "WA", "WPR"}),
         Words({"Waga laboratoryjna", "Waga analityczna", "Waga precyzyjna", "Wagosuszarka"}),
         {Kg(0.22), Kg(0.52), Kg(2.1), Kg(6.2), Kg(0.082, 0.22)},
         Words({"Przetwornik elektromagnetyczny", "Czujnik jednopunktowy 6 kg"}),
         {{1}, {1}},
         0,
         0,
         60,
         10,
         0,
         true},
        {Words({"WZ", "WH", "WD"}),
         Words({"Waga zbiornikowa", "Waga hakowa", "Waga przenośnikowa", "Waga dozująca"}),
         {Kg(1000), Kg(2000), Kg(5000), Kg(10000), Kg(20000), Kg(2000, 5000)},
         Words({"Czujnik typu S 1 t", "Czujnik typu S 2 t", "Czujnik tarczowy 5 t", "Moduł wagowy 10 t"}),
         {{1, 3}, {1, 3}, {3, 4}, {3, 4}},
         5,
         30,
         30,
         80,
         25,
         false},
    };
    return families;
}

// Thousandths of a kilogram are grams, so whole kilograms print in kg and the rest in g. Zero
// ranges are skipped: Kg(6, 15) gives "6 kg / 15 kg", and Kg(0.082, 0.22) gives "82 g / 220 g".
QString CapacityText(const TCapacity &c)
{
    QStringList parts;
    for (qint64 g : c.Grams) {
        if (g <= 0)
            continue;
        parts.append(g % 1000 == 0 ? QStringLiteral("%1 kg").arg(g / 1000) : QStringLiteral("%1 g").arg(g));
    }
    return parts.join(QLatin1String(" / "));
}

// Kinds of business: the first words of a customer's name and the scale
// families such a firm buys (first the most likely).
enum TNameStyle {
    NsAny,     // every pattern
    NsPerson,  // run by a person: "Gospodarstwo Rolne Jan Nowak"
    NsAcronym, // "PHU", "FHU": may carry a made-up name in quotes
    NsPlace    // a cooperative named after its town or land
};

// Families lists the scale families such a firm buys, most likely first. AddScale favours the
// front of it through Skewed, and AddPlainEvents uses only its first entry for a scale not yet
// bought.
struct TIndustry {
    const char *Name;
    QList<int> Families;
    TNameStyle Style = NsAny;
};

// Entries without a third value keep NsAny, so CustomerName chooses among all four name patterns
// for them.
const QList<TIndustry> &Industries()
{
    static const QList<TIndustry> list = {
        {"Zakład Mięsny", {FamPlatform, FamShop}},
        {"Masarnia", {FamPlatform, FamShop}},
        {"Ubojnia", {FamPlatform, FamIndustrial, FamTruck}},
        {"Piekarnia", {FamShop, FamPlatform}},
        {"Cukiernia", {FamShop, FamLab}},
        {"Mleczarnia", {FamTruck, FamIndustrial, FamPlatform}},
        {"Spółdzielnia Mleczarska", {FamTruck, FamIndustrial, FamPlatform}, NsPlace},
        {"Skup Złomu", {FamTruck, FamPlatform}},
        {"Skup Zboża", {FamTruck, FamPlatform}},
        {"Skup Owoców", {FamPlatform, FamTruck}},
        {"Skup Żywca", {FamPlatform, FamTruck}},
        {"Hurtownia Spożywcza", {FamPlatform, FamShop}},
        {"Hurtownia Warzyw i Owoców", {FamPlatform, FamShop}},
        {"Sklep Spożywczy", {FamShop}, NsPerson},
        {"Delikatesy", {FamShop}},
        {"Apteka", {FamLab, FamShop}},
        {"Laboratorium Analityczne", {FamLab}},
        {"Tartak", {FamTruck, FamPlatform}},
        {"Betoniarnia", {FamTruck, FamIndustrial}},
        {"Żwirownia", {FamTruck}},
        {"Kopalnia Kruszywa", {FamTruck}},
        {"Przedsiębiorstwo Transportowe", {FamTruck}},
        {"Ferma Drobiu", {FamPlatform, FamIndustrial}},
        {"Gospodarstwo Rolne", {FamTruck, FamPlatform}, NsPerson},
        {"Przetwórnia Owoców", {FamPlatform, FamIndustrial}},
        {"Młyn", {FamTruck, FamIndustrial, FamPlatform}},
        {"Wytwórnia Pasz", {FamIndustrial, FamTruck}},
        {"Przetwórnia Ryb", {FamPlatform, FamShop}},
        {"Odlewnia", {FamIndustrial, FamPlatform}},
        {"Zakład Recyklingu", {FamTruck, FamPlatform}},
        {"Centrum Ogrodnicze", {FamShop, FamPlatform}},
        {"Zakład Chemiczny", {FamLab, FamIndustrial}},
        {"Browar", {FamIndustrial, FamPlatform}},
        {"Skład Opału", {FamTruck, FamPlatform}},
        {"Skład Budowlany", {FamTruck, FamPlatform}},
        {"Chłodnia", {FamPlatform}},
        {"PHU", {FamPlatform, FamShop}, NsAcronym},
        {"PPHU", {FamPlatform, FamShop}, NsAcronym},
        {"FHU", {FamShop, FamPlatform}, NsAcronym},
        {"Zakład Produkcyjno-Handlowy", {FamPlatform, FamIndustrial}, NsAcronym},
    };
    return list;
}

// Used in place of the town in the cooperative name pattern, half of the time.
const QStringList &RegionNicknames()
{
    static const QStringList names =
        Words({"Mazowsze", "Podlasie",   "Kujawy",   "Warmia",       "Mazury",     "Pomorze", "Śląsk",
               "Podhale",  "Roztocze",   "Kaszuby",  "Wielkopolska", "Małopolska", "Żuławy",  "Kurpie",
               "Sudety",   "Bieszczady", "Kociewie", "Ponidzie",     "Polesie",    "Spisz"});
    return names;
}

// Glued to an entry of CoinedSecond to make made-up firm names, such as "Agro" + "pol" giving
// "Agropol".
const QStringList &CoinedFirst()
{
    static const QStringList roots =
        Words({"Agro", "Trans", "Met",  "Bud",  "Drob", "Ziarn", "Stal", "Drew",  "Eko",  "Hand",
               "Rol",  "Krusz", "Piek", "Owoc", "Warz", "Złom",  "Pasz", "Mlecz", "Chem", "Plast"});
    return roots;
}

const QStringList &CoinedSecond()
{
    static const QStringList roots = Words({"ex", "pol", "mar", "rol", "bud", "trans", "met", "kom", "tex", "han",
                                            "mix", "san", "plus", "serwis", "hurt", "land"});
    return roots;
}

// Street() appends a house number, sometimes a letter and a flat number.
const QStringList &Streets()
{
    static const QStringList names = Words(
        {"ul. Przemysłowa",  "ul. Fabryczna",       "ul. Kolejowa",       "ul. Polna",          "ul. Leśna",
         "ul. Słoneczna",    "ul. Krótka",          "ul. Szkolna",        "ul. Ogrodowa",       "ul. Lipowa",
         "ul. Łąkowa",       "ul. Brzozowa",        "ul. Kwiatowa",       "ul. Kościuszki",     "ul. Mickiewicza",
         "ul. Sienkiewicza", "ul. Słowackiego",     "ul. Piłsudskiego",   "al. Jana Pawła II",  "ul. Wojska Polskiego",
         "ul. 3 Maja",       "ul. Długa",           "ul. Rzemieślnicza",  "ul. Składowa",       "ul. Magazynowa",
         "ul. Spółdzielcza", "ul. Handlowa",        "ul. Targowa",        "ul. Cicha",          "ul. Zielona",
         "ul. Kasztanowa",   "ul. Warszawska",      "ul. Krakowska",      "ul. Poznańska",      "ul. Toruńska",
         "ul. Gdańska",      "ul. Lubelska",        "ul. Dworcowa",       "ul. Parkowa",        "ul. Nowa",
         "ul. Graniczna",    "ul. Żwirki i Wigury", "ul. Armii Krajowej", "ul. Reymonta",       "ul. Konopnickiej",
         "ul. Kopernika",    "ul. Chopina",         "ul. Batorego",       "ul. Okrzei",         "ul. Wiejska",
         "ul. Rolnicza",     "ul. Młyńska",         "ul. Browarna",       "ul. Cukrownicza",    "ul. Hutnicza",
         "ul. Górnicza",     "ul. Metalowa",        "ul. Energetyczna",   "al. Niepodległości", "pl. Wolności",
         "ul. Towarowa",     "ul. Portowa",         "ul. Strefowa",       "ul. Logistyczna"});
    return names;
}

// ---------------------------------------------------------------------
// Dictionary contents
// ---------------------------------------------------------------------
struct TNamedIcon {
    const char *Name;
    int Icon;
};

// The position matters: FarmType and the weights in AddCustomer refer to entries by index, and
// CustomerTypeIds_ receives their ids in this order.
const QList<TNamedIcon> &CustomerTypes()
{
    // Icon 1 of the customer icons is the scale symbol and not offered.
    static const QList<TNamedIcon> list = {
        {"Odbiorca końcowy", 0},   {"Dystrybutor", 2},        {"Serwis zewnętrzny", 3},  {"Sieć handlowa", 4},
        {"Zakład przemysłowy", 5}, {"Gospodarstwo rolne", 6}, {"Jednostka budżetowa", 7}};
    return list;
}
// A position in CustomerTypes(), not a database id; AddCustomer turns it into an id through
// CustomerTypeIds_.
constexpr int FarmType = 5; // "Gospodarstwo rolne" in CustomerTypes()

const QStringList &Positions()
{
    static const QStringList list =
        Words({"Prezes", "Właściciel", "Dyrektor", "Kierownik produkcji", "Kierownik magazynu", "Magazynier",
               "Księgowa", "Główna księgowa", "Specjalista ds. zakupów", "Kierownik utrzymania ruchu", "Technolog",
               "Sekretarka", "Kierownik zmiany", "Specjalista ds. jakości", "Operator wagi"});
    return list;
}

struct TEventStatusDef {
    const char *Name;
    int Icon;
    int RemindDays;
};

// RemindDays goes into PRZYPOMNIENIE_DNI of the status dictionary. The order must match the second
// enum below, whose values index StatusIds_.
const QList<TEventStatusDef> &EventStatuses()
{
    static const QList<TEventStatusDef> list = {{"W realizacji", 3, 3},
                                                {"Oczekuje na części", 4, 0},
                                                {"Przełożone", 5, 2},
                                                {"Oczekuje na klienta", 6, 0},
                                                {"Przypomnienie (30 dni)", 7, 30}};
    return list;
}

// These two are used directly as status ids in the events.
enum { StToDo = zorEventStatus::ToDo, StDone = zorEventStatus::Finished };       // system statuses
// Positions in EventStatuses(), not ids; the code always turns them into ids through
// StatusIds_.at(...) before writing.
enum { StInProgress = 0, StWaitParts, StPostponed, StWaitCustomer, StRemind30 }; // EventStatuses()

// Weight sets how often AddPlainEvents picks the type. Technical makes the event's extra users
// come from the technicians instead of the office.
struct TEventTypeDef {
    const char *Name;
    int Weight;
    bool Technical;           // done by the service technicians
    QStringList Descriptions; // %1 scale kind, %2 capacity, %3 person, %4 city
};

// Order matters: AddPlainEvents tests index 0 ("Zamówienie"), index 1 ("Oferta") and index 4
// ("Reklamacja") by position. Every type has at least one text without %3, so a text can always be
// chosen when there is no contact person.
const QList<TEventTypeDef> &EventTypes()
{
    static const QList<TEventTypeDef> list = {
        {"Zamówienie", 18, false,
         Words({"Zamówienie na wagę: %1, %2 - termin realizacji do uzgodnienia.",
                "Klient zamawia rolki papieru termicznego do drukarki kwitów (20 szt.).",
                "Zamówienie zapasowego miernika do wagi (%1).",
                "Zamówienie czujnika na wymianę, termin montażu uzgodnić - kontakt: %3."})},
        {"Oferta", 16, false,
         Words({"Przygotować ofertę na wagę: %1, %2.",
                "Wysłano ofertę na modernizację wagi (nowy miernik i okablowanie).",
                "Oferta na przegląd i legalizację wszystkich wag klienta.",
                "Negocjacje ceny - klient porównuje z ofertą konkurencji."})},
        {"Wizyta handlowa", 14, false,
         Words({"Wizyta u klienta (%4): prezentacja nowych mierników i oprogramowania wagowego.",
                "Rozmowa o rozbudowie parku wag (osoba kontaktowa: %3).",
                "Odwiedzić klienta przy okazji prac serwisowych w okolicy (%4)."})},
        {"Rozmowa telefoniczna", 20, false,
         Words({"Oddzwonić w sprawie terminu legalizacji - %3.",
                "Klient pyta o możliwość podłączenia wagi do komputera i eksportu ważeń.",
                "Potwierdzić termin wizyty serwisanta.",
                "Rozmowa w sprawie przedłużenia umowy serwisowej na kolejny rok."})},
        {"Reklamacja", 6, true,
         Words({"Reklamacja: niestabilne wskazania wagi (%1) przy silnym wietrze.",
                "Klient zgłasza uszkodzenie kabla czujnika po pracach ziemnych.",
                "Reklamacja wydruku - drukarka nie drukuje daty ważenia.",
                "Wyświetlacz miernika gaśnie po kilku minutach pracy."})},
        {"Dostawa", 10, true,
         Words({"Dostawa wagi (%1, %2) na adres instalacji.",
                "Dostawa części zamiennych: 2 czujniki, puszka połączeniowa.",
                "Dowóz papieru do drukarki i etykiet samoprzylepnych."})},
        {"Szkolenie z obsługi", 4, true,
         Words({"Szkolenie pracowników z obsługi miernika i drukarki.",
                "Szkolenie operatorów zmianowych z programu wagowego."})},
        {"Spotkanie", 6, false,
         Words({"Spotkanie w biurze klienta - podsumowanie współpracy w bieżącym roku.",
                "Omówienie harmonogramu legalizacji wag na przyszły rok (kontakt: %3)."})},
        {"Przypomnienie o płatności", 3, false,
         Words({"Przypomnieć o zaległej fakturze za serwis.",
                "Klient prosi o przesunięcie terminu płatności o 14 dni."})},
    };
    return list;
}

struct TServiceTypeDef {
    const char *Name;
    QStringList Descriptions;
};

// Each visit picks a type and then one of that type's texts as the event description.
const QList<TServiceTypeDef> &ServiceTypes()
{
    static const QList<TServiceTypeDef> list = {
        {"Przegląd okresowy",
         Words({"Przegląd okresowy: kontrola czujników, puszki połączeniowej i okablowania. Waga sprawna.",
                "Przegląd okresowy, sprawdzenie wskazań wzorcami, czyszczenie pod pomostem."})},
        {"Naprawa gwarancyjna", Words({"Wymiana uszkodzonego czujnika w ramach gwarancji.",
                                       "Wymiana płyty głównej miernika w ramach gwarancji."})},
        {"Naprawa pogwarancyjna",
         Words({"Naprawa miernika - wymiana zasilacza.", "Naprawa okablowania uszkodzonego przez gryzonie."})},
        {"Wzorcowanie", Words({"Wzorcowanie wagi wzorcami klasy M1, wystawiono świadectwo wzorcowania."})},
        {"Justowanie",
         Words({"Justowanie wagi po wymianie miernika.", "Justowanie i sprawdzenie mimośrodowości obciążenia."})},
        {"Wymiana czujnika", Words({"Wymiana czujnika po uszkodzeniu przez wyładowanie atmosferyczne.",
                                    "Wymiana czujnika zalanego wodą, uszczelnienie puszki połączeniowej."})},
        {"Konserwacja", Words({"Konserwacja elementów stalowych i smarowanie łożysk wahliwych.",
                               "Czyszczenie przestrzeni pod pomostem i kanałów odpływowych."})},
        {"Modernizacja", Words({"Montaż wyświetlacza zewnętrznego i sygnalizatora świetlnego.",
                                "Wymiana miernika na nowy z wyjściem Ethernet, konfiguracja programu wagowego."})},
    };
    return list;
}

const QStringList &IndicatorTypes()
{
    static const QStringList list =
        Words({"Miernik LED w obudowie ABS", "Miernik LCD w obudowie nierdzewnej",
               "Terminal wagowy z ekranem dotykowym", "Miernik z wyjściem Ethernet", "Miernik dwuzakresowy IP68",
               "Miernik z drukarką kwitów", "Miernik w wykonaniu przeciwwybuchowym"});
    return list;
}

// Written into the same indicator dictionary as IndicatorTypes(), but kept apart because only
// families with OwnDisplay use it.
const QString &BuiltInDisplay()
{
    static const QString name = QString::fromUtf8("Wyświetlacz zintegrowany z wagą");
    return name;
}

// Positions in ScaleStatuses(); AddScale draws the first four with weights and the last two for
// scales still being made.
enum { ScInUse = 0, ScRepair, ScRetired, ScStock, ScProduction, ScAwaitInstall };
const QStringList &ScaleStatuses()
{
    static const QStringList list = Words({"W eksploatacji", "W naprawie", "Wycofana z eksploatacji", "Na magazynie",
                                           "W produkcji", "Oczekuje na montaż"});
    return list;
}

const QStringList &Attributes()
{
    static const QStringList list =
        Words({"Drukarka kwitów wagowych", "Wyświetlacz zewnętrzny", "Sygnalizator świetlny", "Program wagowy",
               "Kamera z odczytem tablic rejestracyjnych", "Szlaban wjazdowy", "Zasilanie akumulatorowe",
               "Obudowa nierdzewna", "Stopień ochrony IP68", "Ochrona odgromowa", "Legalizacja WE", "Umowa serwisowa"});
    return list;
}

const QStringList &Colours()
{
    static const QStringList list =
        Words({"RAL 5010 niebieski", "RAL 7035 jasnoszary", "RAL 3000 czerwony", "RAL 1023 żółty", "RAL 9005 czarny",
               "RAL 6005 zielony", "Ocynk ogniowy", "Stal nierdzewna bez malowania"});
    return list;
}

// Months and Period are written into the legal type dictionary. They are also passed to
// zorLegalExpiry to compute the expiry the program proposes.
struct TLegalTypeDef {
    const char *Name;
    int Months;
    qint32 Period; // LEGALIZACJE_OKRESY (zorLegalRange)
};

// One type of each validity range at least.
enum { LgFirst = 0, LgRenewal, LgConformity, LgPeriodic, LgAfterRepair, LgInspection };
const QList<TLegalTypeDef> &LegalTypes()
{
    static const QList<TLegalTypeDef> list = {{"Legalizacja pierwotna", 25, zorLegalRange::EndOfMonth},
                                              {"Legalizacja ponowna", 25, zorLegalRange::EndOfMonth},
                                              {"Ocena zgodności", 36, zorLegalRange::EndOfYear},
                                              {"Sprawdzenie okresowe", 12, zorLegalRange::Exact},
                                              {"Legalizacja po naprawie", 13, zorLegalRange::EndOfDay},
                                              {"Kontrola metrologiczna", 6, zorLegalRange::EndOfWeek}};
    return list;
}

// The empty last entry leaves some verification events without a description.
const QStringList &LegalDescriptions()
{
    static const QStringList list =
        Words({"Legalizacja przeprowadzona na miejscu u klienta, waga sprawna.",
               "Legalizacja w obecności inspektora urzędu miar, cecha umieszczona na tabliczce znamionowej.",
               "Przed legalizacją wykonano justowanie i sprawdzenie wskazań wzorcami.",
               "Legalizacja po naprawie, wymieniono plombę zabezpieczającą miernik.", ""});
    return list;
}

// Each installation event takes one of these as its text.
const QStringList &InstallDescriptions()
{
    static const QStringList list =
        Words({"Montaż wagi na przygotowanym fundamencie, uruchomienie i próby obciążeniowe.",
               "Montaż i uruchomienie wagi, szkolenie operatora.",
               "Posadowienie pomostu, podłączenie miernika i drukarki kwitów.",
               "Montaż wagi, wykonanie uziemienia i ochrony odgromowej."});
    return list;
}

const QStringList &ScaleNotes()
{
    static const QStringList list =
        Words({"Waga pracuje na zewnątrz, pomost ocynkowany.", "Drukarka kwitów wagowych w biurze wagowego.",
               "Dojazd od bramy nr 2.", "Klient prosi o kontakt dzień przed wizytą serwisu.",
               "Puszka połączeniowa po lewej stronie pomostu.",
               "Waga w strefie zagrożenia wybuchem - prace tylko z pozwoleniem.",
               "Klucz do szafki z miernikiem u kierownika zmiany."});
    return list;
}

const QStringList &CustomerNotes()
{
    static const QStringList list =
        Words({"Płatność przelewem 14 dni.", "Klient preferuje kontakt telefoniczny.",
               "Wagi legalizowane przed sezonem skupu.", "Faktury wysyłać na adres e-mail księgowości.",
               "Stały klient, rabat 5% na części zamienne.", "Umowa serwisowa do końca roku.",
               "Dojazd do zakładu tylko od strony bocznicy kolejowej."});
    return list;
}

const QStringList &SourceNames()
{
    static const QStringList list =
        Words({"Polecenie", "Strona internetowa", "Targi branżowe", "Telefon od klienta", "Przetarg"});
    return list;
}

const QStringList &FileTypes()
{
    static const QStringList list = Words({"Świadectwo legalizacji", "Protokół serwisowy", "Zdjęcie",
                                           "Świadectwo wzorcowania", "Deklaracja zgodności", "Instrukcja obsługi"});
    return list;
}

// ---------------------------------------------------------------------
// Numbers with check digits
// ---------------------------------------------------------------------
QString MakeNip(TRandom &random)
{
    // Check-digit weights for the nine leading digits.
    static const int weights[9] = {6, 5, 7, 2, 3, 4, 5, 6, 7};
    // Repeats until the weighted sum gives a usable check digit; on average about one draw in
    // eleven is thrown away.
    for (;;) {
        int digits[10];
        // The first digit is 1..9, so the number never starts with 0.
        digits[0] = random.Range(1, 9);
        for (int i = 1; i < 9; ++i)
            digits[i] = random.Below(10);
        int sum = 0;
        for (int i = 0; i < 9; ++i)
            sum += digits[i] * weights[i];
        // For digits 1,2,3,4,5,6,7,8,9 the sum is 6+10+21+8+15+24+35+48+63 = 230, and 230 % 11 =
        // 10. There is no single digit for 10, so that draw is repeated.
        const int check = sum % 11;
        if (check == 10)
            continue;
        digits[9] = check;
        QString nip;
        for (int d : digits)
            nip.append(QChar('0' + d));
        return nip;
    }
}

QString MakeRegon(TRandom &random)
{
    // The weights for the eight leading digits. Unlike MakeNip, the leading digit may be 0 here.
    static const int weights[8] = {8, 9, 2, 3, 4, 5, 6, 7};
    int digits[9];
    for (int i = 0; i < 8; ++i)
        digits[i] = random.Below(10);
    int sum = 0;
    for (int i = 0; i < 8; ++i)
        sum += digits[i] * weights[i];
    // A remainder of 10 is written as 0, so every draw is usable. For digits 1..8 the sum is
    // 8+18+6+12+20+30+42+56 = 192, and 192 % 11 = 5, so the check digit is 5.
    digits[8] = sum % 11 % 10;
    QString regon;
    for (int d : digits)
        regon.append(QChar('0' + d));
    return regon;
}

// Any digit may come first, including 0; callers use this only for parts of numbers.
QString Digits(TRandom &random, int count)
{
    QString s;
    for (int i = 0; i < count; ++i)
        s.append(QChar('0' + random.Below(10)));
    return s;
}

// Prints a two-digit prefix from the table, one more digit and two groups of three, for example
// "601 234 567". Below(12) matches the twelve prefixes.
QString MobilePhone(TRandom &random)
{
    static const char *const prefixes[] = {"50", "51", "53", "57", "60", "66", "69", "72", "73", "78", "79", "88"};
    return QStringLiteral("%1%2 %3 %4")
        .arg(QLatin1String(prefixes[random.Below(12)]))
        .arg(random.Below(10))
        .arg(Digits(random, 3), Digits(random, 3));
}

// The city's area code, then a first digit of 2..8 followed by two digits, then two pairs. With
// area "22" this gives for example "22 512 34 56".
QString LandlinePhone(TRandom &random, const QString &area)
{
    return QStringLiteral("%1 %2%3 %4 %5")
        .arg(area)
        .arg(random.Range(2, 8))
        .arg(Digits(random, 2), Digits(random, 2), Digits(random, 2));
}

// ---------------------------------------------------------------------
// The builder
// ---------------------------------------------------------------------
struct TCity {
    // PostCode and AreaCode come from the location catalogue, not from the database. LoadCities
    // keeps only the cities found in both.
    int Id;
    QString Name;
    QString Region;
    QString Country;
    QString PostCode;
    QString AreaCode;
};

struct TUserInfo {
    int Id;
    int Type;
};

// The kind's id in WAGI_RODZAJE and its name, which events later quote in their descriptions.
struct TKindRef {
    int KindId;
    QString KindName;
};

struct TProducer {
    int Id;
    // Two capital letters taken from the producer's name; SerialNumber starts every serial with
    // them.
    QString Prefix; // letters of its serial numbers
    // One list per family, indexed like Families(); an empty list means the producer makes no
    // scales of that family.
    QList<TKindRef> Kinds[FamilyCount];
};

// What the customer's plain events need to know about a scale: its kind name and capacity text for
// the description, and its producer for an extra party link.
struct TScaleInfo {
    int Id;
    int Family;
    QString KindName;
    QString Capacity;
    int ProducerId;
};

// City points into Cities_, which is not changed after LoadCities, and Industry into the static
// Industries() list, so both pointers stay valid.
struct TCustomerInfo {
    int Id = 0;
    QString Name;
    const TCity *City = nullptr;
    const TIndustry *Industry = nullptr;
    int AuthorId = 0;
    QList<int> ContactIds;
    QStringList ContactNames;
    QList<TScaleInfo> Scales;
};

// Type is a position in LegalTypes(). Stop stays empty while PlanLegal shifts the dates and is
// filled with the expiry at the end.
struct TLegalPlan {
    int Type;
    QDate Start;
    QDateTime Stop;
};

// Used once per run: the constructor fixes the random sequence and the day, Run writes everything,
// and the member lists carry ids from each stage to the next.
class TDemoBuilder {
public:
    // The seed is mixed into a fixed constant, so the same option seed always starts the same
    // sequence. A fixed Today also fixes Now at noon of that day, so runs with a given day do not
    // depend on the clock.
    TDemoBuilder(TFbConnection &connection, const TDemoOptions &options,
                 const std::function<void(const QString &)> &progress)
        : Connection_(connection), Options_(options), Progress_(progress),
          Random_(0x7E3A11ULL ^ (quint64(options.Seed) << 20) ^ options.Seed),
          Today_(options.Today.isValid() ? options.Today : zorClock::Today()),
          Now_(options.Today.isValid() ? QDateTime(options.Today, QTime(12, 0)) : zorClock::Now()),
          Tr_(connection, QStringLiteral("demo"))
    {}

    TDemoSummary Run()
    {
        try {
            // The locations go in first, because the cities read by LoadCities and every address
            // need them.
            Summary_.Cities = FillLocations(Connection_);
            Report(QStringLiteral("Locations ready (%1 cities added)").arg(Summary_.Cities));
            // Checked only after the locations, so a database that already has customers or
            // producers still receives missing locations before the run stops with an error.
            CheckEmpty();
            LoadCities();
            // Must come before any step that uses the prepared Q*_ statements, since these are
            // only prepared here.
            PrepareStatements();
            FillDictionaries();
            Commit();
            Report(QStringLiteral("Dictionaries: %1 rows").arg(Summary_.DictionaryRows));
            AddUsers();
            Commit();
            Report(QStringLiteral("Users: %1").arg(Summary_.Users));
            AddProducers();
            Commit();
            Report(QStringLiteral("Producers: %1, scale types: %2, kinds: %3")
                       .arg(Summary_.Producers)
                       .arg(Summary_.ScaleTypes)
                       .arg(Summary_.ScaleKinds));
            const int total = std::max(0, Options_.Customers);
            // The progress line comes about ten times per run, at most every 5000 customers and at
            // least every customer. With 1200 customers the step is 120, so reports come at 120,
            // 240, …, 1080; the last is covered by the closing report.
            const int step = std::max(1, std::min(5000, total / 10));
            for (int i = 0; i < total; ++i) {
                AddCustomer();
                // Splits the customers into transactions of at least CommitEvery rows; a customer
                // is never split across two transactions.
                if (RowsSinceCommit_ >= CommitEvery)
                    Commit();
                if ((i + 1) % step == 0 && i + 1 < total)
                    Report(QStringLiteral("Customers: %1 of %2 (%3 rows)").arg(i + 1).arg(total).arg(Rows_));
            }
            Commit();
            // The benchmark customer comes after the normal ones and is reported with the number
            // of legal records it added on its own.
            if (Options_.BenchScales > 0) {
                const int legalBefore = Summary_.LegalRecords;
                AddBenchCustomer(Options_.BenchScales);
                Commit();
                Report(QStringLiteral("%1: %2 scales, %3 legal verifications")
                           .arg(DemoBenchCustomerName())
                           .arg(Options_.BenchScales)
                           .arg(Summary_.LegalRecords - legalBefore));
            }
            // Runs last because it selects the legal and service rows written by the steps before
            // it.
            AddStoredFiles();
            Commit();
            Report(QStringLiteral("Done: %1 customers, %2 scales, %3 events, %4 rows")
                       .arg(Summary_.Customers)
                       .arg(Summary_.Scales)
                       .arg(Summary_.Events + Summary_.RecordEvents)
                       .arg(Summary_.Rows()));
        } catch (...) {
            // Undoes only the rows since the last Commit; earlier stages stay in the database
            // before the error is passed on.
            Tr_.Rollback();
            throw;
        }
        return Summary_;
    }

private:
    // A soft limit: it is checked only between customers and between benchmark scales, so a
    // transaction may run somewhat past it.
    static constexpr int CommitEvery = 5000; // rows per transaction

    // Small documents with Polish names: a verification certificate (PDF)
    // and a photo (PNG) on the first verified scales, a service protocol
    // (text) on the first service visits.
    void AddStoredFiles()
    {
        // The first 8 scales with verifications get a certificate, the first 4 of them also a
        // photo, and the first 6 service records a protocol.
        constexpr int Certificates = 8;
        constexpr int Photos = 4;
        constexpr int Protocols = 6;
        // These rows exist already from FillDictionaries, so the ids only need looking up. They
        // follow FileTypes(): 0 is the certificate, 1 the protocol and 2 the photo.
        const QList<int> types = EnsureAll(QStringLiteral("PLIKI_TYPY"), FileTypes());
        struct TRecord {
            int ScaleId;
            int EventId;
            QString Serial;
            QDateTime When;
        };
        // Runs one of the two selects with its FIRST limit filled in and reads scale id, event id,
        // serial number and date from each row.
        auto records = [this](const char *sql, int count) {
            QList<TRecord> list;
            TFbQuery q(Tr_, QString::fromLatin1(sql).arg(count));
            q.Open();
            while (q.Next())
                list.append({q.Field(0).AsInt(), q.Field(1).AsInt(), q.Field(2).AsString(), q.Field(3).AsDateTime()});
            q.Close();
            return list;
        };
        // One row per scale, the lowest scale ids first; MAX picks the highest event id and the
        // latest start among the scale's verifications.
        const QList<TRecord> legal =
            records("SELECT FIRST %1 L.ID_WAGA, MAX(L.ID_ZDARZENIE), W.NR_SERYJNY, MAX(L.DATA_START) "
                    "FROM WAGI_LEGALIZACJE L JOIN WAGI W ON W.ID = L.ID_WAGA GROUP BY L.ID_WAGA, W.NR_SERYJNY "
                    "ORDER BY L.ID_WAGA",
                    Certificates);
        // The oldest service records by id, each with its own event and visit date.
        const QList<TRecord> services =
            records("SELECT FIRST %1 S.ID_WAGA, S.ID_ZDARZENIE, W.NR_SERYJNY, S.DATA_SERWISU FROM WAGI_SERWISY S "
                    "JOIN WAGI W ON W.ID = S.ID_WAGA ORDER BY S.ID",
                    Protocols);
        TFbQuery q(Tr_);
        q.Prepare(QStringLiteral("INSERT INTO PLIKI (ID_WAGA, ID_ZDARZENIE, ID_TYP_PLIKU, NAZWA, PLIK, ROZMIAR, "
                                 "DATA_MODYFIKACJI, NOTATKA, SCIEZKA) VALUES (:ID_WAGA, :ID_ZDARZENIE, :ID_TYP, "
                                 ":NAZWA, :PLIK, :ROZMIAR, :DATA_MODYFIKACJI, :NOTATKA, :SCIEZKA)"));
        // A file belongs either to a scale or to an event, never both: a scale id above 0 fills
        // ID_WAGA and nulls the event, otherwise the event id is written.
        auto add = [&](int scaleId, int eventId, int type, const QString &name, const QByteArray &bytes,
                       const QDateTime &when, const QString &note) {
            if (scaleId > 0) {
                P(q, "ID_WAGA").SetInt(scaleId);
                P(q, "ID_ZDARZENIE").SetNull();
            } else {
                P(q, "ID_WAGA").SetNull();
                P(q, "ID_ZDARZENIE").SetInt(eventId);
            }
            P(q, "ID_TYP").SetInt(type);
            SetText(q, "NAZWA", name);
            P(q, "PLIK").SetBytes(bytes);
            // The stored size is always the byte length of the content just generated.
            P(q, "ROZMIAR").SetInt(int(bytes.size()));
            P(q, "DATA_MODYFIKACJI").SetDateTime(when);
            SetText(q, "NOTATKA", note);
            SetText(q, "SCIEZKA", QStringLiteral("/home/biuro/Dokumenty/Wagi/") + name);
            Insert(q);
            ++Summary_.StoredFiles;
        };
        // k counts the certificates written so far, so the photo condition selects the first
        // scales of the query's order.
        for (int k = 0; k < legal.size(); ++k) {
            const TRecord &r = legal.at(k);
            add(r.ScaleId, 0, types.at(0), QStringLiteral("Świadectwo legalizacji %1.pdf").arg(r.Serial),
                CertificatePdf(r.Serial, r.When.date()), r.When, QStringLiteral("Skan świadectwa z urzędu miar"));
            if (k < Photos)
                add(r.ScaleId, 0, types.at(2), QStringLiteral("Zdjęcie tabliczki %1.png").arg(r.Serial), PhotoPng(k),
                    r.When, QStringLiteral("Tabliczka znamionowa po legalizacji"));
        }
        // The file name carries the serial and the date part of the visit (the first 10 characters
        // of its ISO text).
        for (const TRecord &r : services)
            add(0, r.EventId, types.at(1),
                QStringLiteral("Protokół serwisowy %1 %2.txt").arg(r.Serial, r.When.toString(Qt::ISODate).left(10)),
                ProtocolText(r.Serial, r.When), r.When, QStringLiteral("Protokół podpisany przez klienta"));
    }

    // A one-page PDF written by hand (plain Latin text: the standard font).
    static QByteArray CertificatePdf(const QString &serial, const QDate &day)
    {
        // The page's content stream places the title at 18 points near the top left, then two
        // 12-point lines below it. The serial and date are converted to Latin-1, because the
        // standard Helvetica font reads single bytes.
        const QByteArray text = "BT /F1 18 Tf 72 760 Td (Swiadectwo legalizacji) Tj 0 -30 Td /F1 12 Tf "
                                "(Waga nr "
                                + serial.toLatin1() + ") Tj 0 -18 Td (Data legalizacji: "
                                + day.toString(Qt::ISODate).toLatin1() + ") Tj ET";
        // Position i becomes object i+1. The references "2 0 R", "3 0 R", "4 0 R" and "5 0 R"
        // inside the objects depend on exactly this order. The stream's Length is the size of the
        // text between "stream" and "endstream".
        QList<QByteArray> objects = {
            "<< /Type /Catalog /Pages 2 0 R >>",
            "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
            "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R "
            "/Resources << /Font << /F1 5 0 R >> >> >>",
            "<< /Length " + QByteArray::number(text.size()) + " >>\nstream\n" + text + "\nendstream",
            "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
        };
        QByteArray pdf = "%PDF-1.4\n";
        QList<qsizetype> offsets;
        for (int i = 0; i < objects.size(); ++i) {
            // The byte offset of each object is recorded just before it is written, because the
            // cross-reference table must point at each "N 0 obj" line.
            offsets.append(pdf.size());
            pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects.at(i) + "\nendobj\n";
        }
        const qsizetype xref = pdf.size();
        // Entry 0 is the free head of the list, so the table has one row more than there are
        // objects.
        pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
        // Each row is the offset padded to 10 digits, generation 00000 and "n", which makes the
        // fixed 20 bytes per row together with " \n".
        for (qsizetype offset : offsets)
            pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
        // Size repeats the row count of the table, Root names the catalogue (object 1), and
        // startxref gives the offset where "xref" begins.
        pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
               + QByteArray::number(xref) + "\n%%EOF\n";
        return pdf;
    }

    // A small picture: a scale's plate in a few colours.
    static QByteArray PhotoPng(int variant)
    {
        // A 160 by 100 image with a 120 by 40 rectangle for the plate. The variant 0..3 darkens
        // the background's red and shifts the plate's green, so the four photos differ.
        QImage image(160, 100, QImage::Format_RGB32);
        image.fill(QColor(200 - variant * 20, 205, 210));
        for (int y = 30; y < 70; ++y)
            for (int x = 20; x < 140; ++x)
                image.setPixel(x, y, qRgb(60, 70 + variant * 30, 90));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // Encodes into the byte array through the buffer, so no file is written.
        image.save(&buffer, "PNG");
        return bytes;
    }

    static QByteArray ProtocolText(const QString &serial, const QDateTime &when)
    {
        // The text is encoded as UTF-8 so its Polish letters survive as stored bytes.
        return QStringLiteral("PROTOKÓŁ SERWISOWY\n\nWaga nr %1\nData: %2\n\n"
                              "Zakres prac: przegląd okresowy, sprawdzenie wskazań wzorcami, czyszczenie "
                              "platformy, kontrola przewodów czujników.\nUwagi: waga sprawna, zalecana "
                              "legalizacja ponowna w terminie.\n\nSerwisant: ........   Klient: ........\n")
            .arg(serial, when.toString(QStringLiteral("yyyy-MM-dd hh:mm")))
            .toUtf8();
    }

    void Report(const QString &line)
    {
        // The progress callback is optional; without it the run is silent.
        if (Progress_)
            Progress_(line);
    }

    void Commit()
    {
        // Run keeps using the same Tr_ after each Commit. RowsSinceCommit_ restarts, so the
        // CommitEvery checks measure from here.
        Tr_.Commit();
        RowsSinceCommit_ = 0;
    }

    // Parameters are looked up by name on every call; the names in this file are plain ASCII.
    TFbParam P(TFbQuery &q, const char *name) { return q.ParamByName(QString::fromLatin1(name)); }

    // Runs an insert and counts its row; returns the new id when the
    // statement returns one.
    int Insert(TFbQuery &q)
    {
        // Every inserted row goes through here, so Rows_ and RowsSinceCommit_ count all of them,
        // whether or not they return an id.
        q.Execute();
        ++Rows_;
        ++RowsSinceCommit_;
        // Statements with RETURNING ID expose the new id as field 0; the link-table inserts return
        // nothing, and 0 stands for that.
        return q.FieldCount() > 0 ? q.Field(0).AsInt() : 0;
    }

    void SetText(TFbQuery &q, const char *name, const QString &value) { P(q, name).SetString(value); }
    // Ids of 0 or below mean "none" throughout the builder and are written as NULL.
    void SetId(TFbQuery &q, const char *name, int id)
    {
        if (id > 0)
            P(q, name).SetInt(id);
        else
            P(q, name).SetNull();
    }

    // One of the values, chosen with the weights of the same positions
    int Pick(std::initializer_list<int> values, std::initializer_list<int> weights)
    {
        // values and weights must have the same length. For example, Pick({utUser,
        // utServiceTechnician, utLimitedAccess}, {50, 30, 20}) returns utUser for half the draws.
        return values.begin()[Random_.Weighted(weights)];
    }

    // Seconds are always 0; callers give whole hours and, at most, minutes.
    QDateTime At(const QDate &day, int hour, int minute = 0) const { return QDateTime(day, QTime(hour, minute)); }
    // Office hours: 7:00 to 15:45 in quarter hours.
    QDateTime WorkTime(const QDate &day) { return At(day, Random_.Range(7, 15), 15 * Random_.Below(4)); }
    // An entry time no later than now
    QDateTime NotAfterNow(const QDateTime &t) const { return t > Now_ ? Now_ : t; }
    // When a record of the given time was entered: up to maxDays before it,
    // and for the future in the last weeks before now.
    QDateTime Entered(const QDateTime &when, int maxDays)
    {
        // A past record was entered on its own day or up to maxDays before it. A future one was
        // entered some day of the last maxDays up to now, since nothing can be entered later than
        // now.
        const QDate base = when <= Now_ ? when.date() : Now_.date();
        QDateTime t = WorkTime(base.addDays(-Random_.Range(0, maxDays)));
        // A random hour on the record's own day could lie after the record itself, so the entry
        // time is cut back to the record's time.
        if (when <= Now_ && t > when)
            t = when;
        return NotAfterNow(t);
    }

    void CheckEmpty()
    {
        // Counts the KLIENCI rows of types 1 and 2, the kinds this builder inserts itself;
        // dictionaries and locations may already be present.
        TFbQuery q(Tr_, QStringLiteral("SELECT COUNT(*) FROM KLIENCI WHERE TYP IN (1, 2)"));
        q.Execute();
        if (q.Field(0).AsInt() > 0)
            throw TFbError(QStringLiteral("The database already holds customers or producers; "
                                          "demo data goes only into a database without them"));
    }

    void LoadCities()
    {
        // Indexes the catalogue cities by "country|region|city" to find their post and area codes.
        // The same key is built from the database rows below.
        QHash<QString, const TLocationCity *> known;
        for (const TLocationCountry &c : LocationCatalogue())
            for (const TLocationRegion &r : c.Regions)
                for (const TLocationCity &m : r.Cities)
                    known.insert(QString::fromUtf8(c.Name) + QLatin1Char('|') + QString::fromUtf8(r.Name)
                                     + QLatin1Char('|') + QString::fromUtf8(m.Name),
                                 &m);

        TFbQuery q(Tr_, QStringLiteral("SELECT M.ID, M.NAZWA, R.NAZWA, K.NAZWA FROM MIASTA M "
                                       "JOIN REGIONY R ON R.ID = M.ID_REGION "
                                       "JOIN KRAJE K ON K.ID = R.ID_KRAJ ORDER BY M.ID"));
        q.Open();
        while (q.Next()) {
            TCity city{
                q.Field(0).AsInt(), q.Field(1).AsString(), q.Field(2).AsString(), q.Field(3).AsString(), QString(),
                QString()};
            const TLocationCity *m =
                known.value(city.Country + QLatin1Char('|') + city.Region + QLatin1Char('|') + city.Name);
            // Existing comment aside: skipping such cities also keeps them out of every pick,
            // since no address could be made for them.
            if (!m)
                continue; // a city added by hand: no post code known
            city.PostCode = QString::fromUtf8(m->PostCode);
            city.AreaCode = QString::fromUtf8(m->AreaCode);
            Cities_.append(city);
        }
        // Polish cities are grouped by region in the order each region first appears. Cities of
        // other countries are grouped by country name for ForeignCity.
        for (int i = 0; i < Cities_.size(); ++i) {
            const TCity &c = Cities_.at(i);
            if (c.Country == QLatin1String("Polska")) {
                int region = RegionNames_.indexOf(c.Region);
                if (region < 0) {
                    region = int(RegionNames_.size());
                    RegionNames_.append(c.Region);
                    RegionCities_.append(QList<int>());
                }
                RegionCities_[region].append(i);
            } else {
                ForeignCities_[c.Country].append(i);
            }
        }
        // Every customer and the first producers need a Polish city, so the run cannot go on
        // without one.
        if (RegionNames_.isEmpty())
            throw TFbError(QStringLiteral("No Polish cities of the location list were found in the database"));
    }

    // A Polish city: the bigger regions and the regional capitals more often.
    int PickCityIn(int region)
    {
        // The region's first city (its lowest id) is taken outright 35% of the time. Half of the
        // remaining draws, 32.5% in all, pick among the next five or fewer. The rest pick any city
        // after the first. A region of one city always gives that city.
        const QList<int> &cities = RegionCities_.at(region);
        if (cities.size() == 1 || Random_.Chance(35))
            return cities.first();
        if (Random_.Chance(50))
            return cities.at(1 + Random_.Below(std::min<int>(5, int(cities.size()) - 1)));
        return cities.at(1 + Random_.Below(int(cities.size()) - 1));
    }

    int PickRegion()
    {
        // mazowieckie, śląskie, wielkopolskie, małopolskie and dolnośląskie hold most firms
        static const char *const busy[] = {"mazowieckie", "śląskie", "wielkopolskie", "małopolskie", "dolnośląskie"};
        // 40% of the time one of the five named regions is tried; a name missing from RegionNames_
        // gives -1 and falls through to the uniform pick.
        if (Random_.Chance(40)) {
            const int r = int(RegionNames_.indexOf(QString::fromUtf8(busy[Random_.Below(5)])));
            if (r >= 0)
                return r;
        }
        return Random_.Below(int(RegionNames_.size()));
    }

    const TCity &ForeignCity(const char *country)
    {
        // A country without cities in the database gets the first Polish city, so a foreign
        // producer still has an address.
        const QList<int> list = ForeignCities_.value(QString::fromUtf8(country));
        if (list.isEmpty())
            return Cities_.at(RegionCities_.first().first());
        return Cities_.at(Random_.Pick(list));
    }

    void PrepareStatements()
    {
        // Each statement is prepared once on Tr_ and reused with new parameters for every row of
        // its table.
        auto make = [this](const char *sql) {
            auto q = std::make_unique<TFbQuery>(Tr_);
            q->Prepare(QString::fromLatin1(sql));
            return q;
        };
        // No password is set (HASLO NULL) and every demo user is active.
        QUser_ = make("INSERT INTO UZYTKOWNICY (IMIE, NAZWISKO, LOGIN, HASLO, TYP_UZYTKOWNIKA, AKTYWNY, NOTATKA, "
                      "DATA_DODANIA) VALUES (:IMIE, :NAZWISKO, :LOGIN, NULL, :TYP, 1, :NOTATKA, :DATA) RETURNING ID");
        // The :DATA parameter fills both AUTOR_DATA and DATA_DODANIA, so a party's author date and
        // added date are the same.
        QParty_ = make("INSERT INTO KLIENCI (TYP, NAZWA, NOTATKA, NIP, REGON, WWW, TELEFON, FAX, EMAIL, "
                       "ID_TYP_KLIENT, ID_AUTOR, AUTOR_DATA, DATA_DODANIA) VALUES (:TYP, :NAZWA, :NOTATKA, :NIP, "
                       ":REGON, :WWW, :TELEFON, :FAX, :EMAIL, :ID_TYP_KLIENT, :ID_AUTOR, :DATA, :DATA) RETURNING ID");
        QAddress_ = make("INSERT INTO ADRESY (ID_KLIENT, ID_TYP_ADRES, ID_MIASTO, ULICA, POCZTA, ID_KONTAKT) "
                         "VALUES (:ID_KLIENT, :ID_TYP_ADRES, :ID_MIASTO, :ULICA, :POCZTA, :ID_KONTAKT) RETURNING ID");
        QContact_ = make("INSERT INTO KONTAKTY (ID_KLIENT, IMIE, NAZWISKO, ID_STANOWISKO, TELEFON_1, TELEFON_2, "
                         "EMAIL, NOTATKA) VALUES (:ID_KLIENT, :IMIE, :NAZWISKO, :ID_STANOWISKO, :TELEFON_1, "
                         ":TELEFON_2, :EMAIL, :NOTATKA) RETURNING ID");
        QVisibility_ = make("INSERT INTO UZYTKOWNICY_KLIENCI (ID_UZYTKOWNIK, ID_KLIENT) VALUES (:ID_UZYTKOWNIK, "
                            ":ID_KLIENT)");
        QScaleType_ = make("INSERT INTO WAGI_TYPY (ID_PRODUCENT, NAZWA) VALUES (:ID_PRODUCENT, :NAZWA) RETURNING ID");
        QScaleKind_ = make("INSERT INTO WAGI_RODZAJE (ID_TYP_WAGI, NAZWA) VALUES (:ID_TYP_WAGI, :NAZWA) RETURNING ID");
        // ID_KONTAKT may be NULL through SetId; every other id column gets a real id.
        QScale_ = make("INSERT INTO WAGI (ID_KLIENT, ID_PRODUCENT, ID_RODZAJ, ID_NOSNOSC, ID_TYP_CZUJNIKA, "
                       "ID_TYP_MIERNIKA, ID_STATUS, ID_ADRES, ID_KONTAKT, SYMBOL, NR_SERYJNY, LICZBA_CZUJNIKOW, "
                       "DLUGOSC_KABLA, DATA_REALIZACJI, NOTATKA, DATA_DODANIA) VALUES (:ID_KLIENT, :ID_PRODUCENT, "
                       ":ID_RODZAJ, :ID_NOSNOSC, :ID_TYP_CZUJNIKA, :ID_TYP_MIERNIKA, :ID_STATUS, :ID_ADRES, "
                       ":ID_KONTAKT, :SYMBOL, :NR_SERYJNY, :LICZBA_CZUJNIKOW, :DLUGOSC_KABLA, :DATA_REALIZACJI, "
                       ":NOTATKA, :DATA_DODANIA) RETURNING ID");
        QScaleAttribute_ = make("INSERT INTO WAGI_ATRYBUTY (ID_WAGA, ID_ATRYBUT) VALUES (:ID_WAGA, :ID_ATRYBUT)");
        // :DATA_AUTOR fills DATA_DODANIA as well, so an event counts as added when its author
        // entered it.
        QEvent_ = make("INSERT INTO ZDARZENIA (ID_TYP, ID_STATUS, ID_KONTAKT, DATA, OPIS, NR_SUBIEKT, ID_AUTOR, "
                       "DATA_AUTOR, DATA_DODANIA) VALUES (:ID_TYP, :ID_STATUS, :ID_KONTAKT, :DATA, :OPIS, "
                       ":NR_SUBIEKT, :ID_AUTOR, :DATA_AUTOR, :DATA_AUTOR) RETURNING ID");
        QEventUser_ = make("INSERT INTO ZDARZENIA_UZYTKOWNICY (ID_ZDARZENIE, ID_UZYTKOWNIK) VALUES (:ID_ZDARZENIE, "
                           ":ID_UZYTKOWNIK)");
        QEventScale_ = make("INSERT INTO ZDARZENIA_WAGI (ID_ZDARZENIE, ID_WAGA) VALUES (:ID_ZDARZENIE, :ID_WAGA)");
        QEventParty_ = make("INSERT INTO ZDARZENIA_KLIENCI (ID_ZDARZENIE, ID_KLIENT) VALUES (:ID_ZDARZENIE, "
                            ":ID_KLIENT)");
        QLegal_ = make("INSERT INTO WAGI_LEGALIZACJE (ID_WAGA, ID_ZDARZENIE, ID_TYP_LEGALIZACJI, DATA_START, "
                       "DATA_STOP) VALUES (:ID_WAGA, :ID_ZDARZENIE, :ID_TYP, :DATA_START, :DATA_STOP)");
        QService_ = make("INSERT INTO WAGI_SERWISY (ID_WAGA, ID_ZDARZENIE, ID_TYP_SERWISU, DATA_SERWISU) VALUES "
                         "(:ID_WAGA, :ID_ZDARZENIE, :ID_TYP, :DATA)");
        QInstall_ = make("INSERT INTO WAGI_MONTAZE (ID_WAGA, ID_ZDARZENIE, DATA_MONTAZU, DATA_PODLOZE) VALUES "
                         "(:ID_WAGA, :ID_ZDARZENIE, :DATA_MONTAZU, :DATA_PODLOZE)");
        QProduction_ = make("INSERT INTO WAGI_PRODUKCJE (ID_WAGA, ID_KOLOR, DATA_ROZPOCZECIA, DATA_ZAKONCZENIA, "
                            "NUMER_SUBIEKT, NOTATKA, ID_AUTOR, DATA_AUTOR) VALUES (:ID_WAGA, :ID_KOLOR, :START, "
                            ":STOP, :NUMER, :NOTATKA, :ID_AUTOR, :DATA_AUTOR)");
    }

    // ------------------------------------------------------------------
    // Dictionaries: an entry that exists already (by the name's collation)
    // is used as it is.
    // ------------------------------------------------------------------
    int EnsureNamed(const QString &table, const QString &name, const QStringList &columns = {},
                    const QList<int> &values = {})
    {
        // Looks the name up first, so rows added by hand or by an earlier run are reused instead
        // of duplicated.
        TFbQuery find(Tr_, QStringLiteral("SELECT ID FROM %1 WHERE NAZWA = :NAZWA").arg(table));
        find.ParamByName(QStringLiteral("NAZWA")).SetString(name);
        find.Execute();
        // No matching row reads as a NULL field here, which is the only case that goes on to
        // insert.
        if (!find.Field(0).IsNull())
            return find.Field(0).AsInt();
        QString cols = QStringLiteral("NAZWA");
        QString vals = QStringLiteral(":NAZWA");
        for (const QString &c : columns) {
            cols += QStringLiteral(", ") + c;
            vals += QStringLiteral(", :") + c;
        }
        // The table and column names come from string constants in this file and are pasted into
        // the SQL; only the values travel as parameters.
        TFbQuery insert(Tr_, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING ID").arg(table, cols, vals));
        insert.ParamByName(QStringLiteral("NAZWA")).SetString(name);
        // values must hold one integer for each extra column, in the same order.
        for (int i = 0; i < columns.size(); ++i)
            insert.ParamByName(columns.at(i)).SetInt(values.at(i));
        // Counted as a dictionary row only when it was actually inserted.
        const int id = Insert(insert);
        ++Summary_.DictionaryRows;
        return id;
    }

    QList<int> EnsureAll(const QString &table, const QStringList &names)
    {
        QList<int> ids;
        for (const QString &n : names)
            ids.append(EnsureNamed(table, n));
        return ids;
    }

    int EnsureCapacity(const TCapacity &c)
    {
        // Remembers each capacity met during this run under a text key such as "220/0/0", so a
        // capacity shared by two families is looked up once.
        const QString key = QStringLiteral("%1/%2/%3").arg(c.Grams[0]).arg(c.Grams[1]).arg(c.Grams[2]);
        if (CapacityIds_.contains(key))
            return CapacityIds_.value(key);
        TFbQuery find(Tr_, QStringLiteral("SELECT ID FROM WAGI_NOSNOSCI WHERE WARTOSC = :A AND WARTOSC_2 = :B "
                                          "AND WARTOSC_3 = :C"));
        TFbQuery insert(Tr_, QStringLiteral("INSERT INTO WAGI_NOSNOSCI (WARTOSC, WARTOSC_2, WARTOSC_3) "
                                            "VALUES (:A, :B, :C) RETURNING ID"));
        for (TFbQuery *q : {&find, &insert}) {
            // TFbNumeric with scale 3 turns thousandths into the decimal kilograms of the column:
            // 220 is written as 0.220.
            q->ParamByName(QStringLiteral("A")).SetNumeric(TFbNumeric(c.Grams[0], 3));
            q->ParamByName(QStringLiteral("B")).SetNumeric(TFbNumeric(c.Grams[1], 3));
            q->ParamByName(QStringLiteral("C")).SetNumeric(TFbNumeric(c.Grams[2], 3));
        }
        find.Execute();
        // Read before the NULL test; when it is NULL, the id from the insert replaces it.
        int id = find.Field(0).AsInt();
        if (find.Field(0).IsNull()) {
            id = Insert(insert);
            ++Summary_.DictionaryRows;
        }
        CapacityIds_.insert(key, id);
        return id;
    }

    void FillDictionaries()
    {
        // Each id list is filled in the order of its table, so the enum and index positions used
        // later map straight onto ids.
        for (const TNamedIcon &t : CustomerTypes())
            CustomerTypeIds_.append(EnsureNamed(QStringLiteral("KLIENCI_TYPY"), QString::fromUtf8(t.Name),
                                                {QStringLiteral("INDEX_IKONY")}, {t.Icon}));
        PositionIds_ = EnsureAll(QStringLiteral("STANOWISKA"), Positions());
        EnsureAll(QStringLiteral("SZANSE_ZRODLA"), SourceNames());
        // Made here with the other dictionaries; AddStoredFiles looks them up again by name.
        EnsureAll(QStringLiteral("PLIKI_TYPY"), FileTypes());
        for (const TEventStatusDef &s : EventStatuses())
            StatusIds_.append(EnsureNamed(QStringLiteral("ZDARZENIA_STATUSY"), QString::fromUtf8(s.Name),
                                          {QStringLiteral("INDEX_IKONY"), QStringLiteral("PRZYPOMNIENIE_DNI")},
                                          {s.Icon, s.RemindDays}));
        for (const TEventTypeDef &t : EventTypes())
            EventTypeIds_.append(EnsureNamed(QStringLiteral("ZDARZENIA_TYPY"), QString::fromUtf8(t.Name)));
        for (const TServiceTypeDef &t : ServiceTypes())
            ServiceTypeIds_.append(EnsureNamed(QStringLiteral("WAGI_TYPY_SERWISU"), QString::fromUtf8(t.Name)));
        for (const TLegalTypeDef &t : LegalTypes())
            LegalTypeIds_.append(
                EnsureNamed(QStringLiteral("LEGALIZACJE_TYPY"), QString::fromUtf8(t.Name),
                            {QStringLiteral("ID_LEGALIZACJE_OKRESY"), QStringLiteral("OKRES_WAZNOSCI_MIESIECY")},
                            {t.Period, t.Months}));
        IndicatorIds_ = EnsureAll(QStringLiteral("WAGI_TYPY_MIERNIKOW"), IndicatorTypes());
        BuiltInDisplayId_ = EnsureNamed(QStringLiteral("WAGI_TYPY_MIERNIKOW"), BuiltInDisplay());
        ScaleStatusIds_ = EnsureAll(QStringLiteral("WAGI_STATUSY"), ScaleStatuses());
        AttributeIds_ = EnsureAll(QStringLiteral("ATRYBUTY"), Attributes());
        ColourIds_ = EnsureAll(QStringLiteral("WAGI_KOLORY"), Colours());
        // Appended in Families() order, so SensorIds_ and FamilyCapacityIds_ are indexed by family
        // and then by position in the family's list.
        for (const TFamily &f : Families()) {
            SensorIds_.append(EnsureAll(QStringLiteral("WAGI_TYPY_CZUJNIKOW"), f.Sensors));
            QList<int> capacities;
            for (const TCapacity &c : f.Capacities)
                capacities.append(EnsureCapacity(c));
            FamilyCapacityIds_.append(capacities);
        }
    }

    // ------------------------------------------------------------------
    // Users
    // ------------------------------------------------------------------
    void AddUsers()
    {
        // Existing users count too: their name pairs and logins are taken, so demo users never
        // repeat a name or login already in the table.
        QSet<QString> pairs;
        QSet<QString> logins;
        {
            TFbQuery q(Tr_, QStringLiteral("SELECT NAZWISKO, IMIE, LOGIN FROM UZYTKOWNICY"));
            q.Open();
            while (q.Next()) {
                pairs.insert(q.Field(0).AsString().toLower() + QLatin1Char('|') + q.Field(1).AsString().toLower());
                const QString login = q.Field(2).AsString().trimmed().toLower();
                if (!login.isEmpty())
                    logins.insert(login);
            }
        }
        // "admin" is kept free even when no such login exists yet.
        logins.insert(QStringLiteral("admin"));

        // At least five users, otherwise one per 40 customers: 1000 customers give 25 users.
        const int count = std::max(5, Options_.Customers / 40);
        // The first five users include both normal users and service technicians, whatever the
        // random types of the rest.
        static const int firstTypes[5] = {utUser, utServiceTechnician, utLimitedAccess, utUser, utServiceTechnician};
        QList<int> types;
        for (int i = 0; i < count; ++i)
            types.append(i < 5 ? firstTypes[i] : Pick({utUser, utServiceTechnician, utLimitedAccess}, {50, 30, 20}));

        // Each limited user looks after some regions; with many of them a
        // region has several.
        QList<int> limited;
        for (int i = 0; i < count; ++i)
            if (types.at(i) == utLimitedAccess)
                limited.append(i);
        QList<QList<int>> regionsOf(count);
        const int regions = int(RegionNames_.size());
        // Regions are dealt out in turn, over as many rounds as the larger of the two counts. With
        // 3 limited users and 16 regions, user 0 gets regions 0, 3, …, 15. With 20 limited users
        // and 16 regions, users 16 to 19 get regions 0 to 3 again, so those regions have two
        // representatives.
        for (int k = 0; !limited.isEmpty() && k < std::max<int>(regions, int(limited.size())); ++k)
            regionsOf[limited.at(k % limited.size())].append(k % regions);

        RegionReps_.resize(regions);
        for (int i = 0; i < count; ++i) {
            const int type = types.at(i);
            // Technicians are rarely women here (8%), other users half the time.
            const bool female = type == utServiceTechnician ? Random_.Chance(8) : Random_.Chance(50);
            QString first, last;
            for (int attempt = 0;; ++attempt) {
                first = Random_.Pick(female ? FemaleNames() : MaleNames());
                last = Random_.Pick(Surnames());
                if (female)
                    last = FemaleSurname(last);
                // After 50 clashing tries a second surname is added, so many users can still get
                // unique names.
                if (attempt > 50) // thousands of users: a double-barrelled name
                    last += QLatin1Char('-')
                            + (female ? FemaleSurname(Random_.Pick(Surnames())) : Random_.Pick(Surnames()));
                const QString key = last.toLower() + QLatin1Char('|') + first.toLower();
                if (!pairs.contains(key)) {
                    pairs.insert(key);
                    break;
                }
            }
            // The login is the first letter of the first name plus the surname, in ASCII, hyphen
            // removed and cut to 27 characters. A clash adds a number: "jkowalski", then
            // "jkowalski2".
            QString base = Latin(first.left(1)) + Latin(last);
            base = base.remove(QLatin1Char('-')).left(27);
            QString login = base;
            for (int n = 2; logins.contains(login); ++n)
                login = base + QString::number(n);
            logins.insert(login);

            // The note of a limited user names its regions; the others get a description of their
            // job, or sometimes none.
            QString note;
            if (type == utLimitedAccess) {
                QStringList names;
                for (int r : std::as_const(regionsOf.at(i)))
                    names.append(RegionNames_.at(r));
                note = QString::fromUtf8("Przedstawiciel handlowy: ") + names.join(QLatin1String(", "));
            } else if (type == utServiceTechnician) {
                note = Random_.Pick(Words({"Serwisant - legalizacje i naprawy", "Serwisant - montaże wag samochodowych",
                                           "Serwisant - wagi sklepowe i laboratoryjne"}));
            } else {
                note = Random_.Pick(
                    Words({"Dział handlowy", "Biuro obsługi klienta", "Kierownik serwisu", "Dział zamówień", ""}));
            }
            TFbQuery &q = *QUser_;
            SetText(q, "IMIE", first);
            SetText(q, "NAZWISKO", last);
            SetText(q, "LOGIN", login);
            P(q, "TYP").SetInt(type);
            SetText(q, "NOTATKA", note);
            // Each user was added 30 to 2000 days before today, at 9:00.
            P(q, "DATA").SetDateTime(At(Today_.addDays(-Random_.Range(30, 2000)), 9));
            const int id = Insert(q);
            ++Summary_.Users;
            Users_.append({id, type});
            for (int r : std::as_const(regionsOf.at(i)))
                RegionReps_[r].append(id);
            // Technicians and office workers are kept apart for linking events; Clerks_ holds only
            // the normal users, who author parties and production orders.
            if (type == utServiceTechnician)
                Technicians_.append(id);
            else
                Office_.append(id);
            if (type == utUser)
                Clerks_.append(id);
        }
        // Keeps the later picks from lists with no members.
        if (Technicians_.isEmpty())
            Technicians_ = Office_;
        if (Clerks_.isEmpty())
            Clerks_ = Office_;
    }

    // Distinct users drawn at random. The count is capped at the list's size and user ids are
    // unique, so the loop always ends.
    QList<int> PickUsers(const QList<int> &from, int count)
    {
        QList<int> chosen;
        count = std::min<int>(count, int(from.size()));
        while (chosen.size() < count) {
            const int id = Random_.Pick(from);
            if (!chosen.contains(id))
                chosen.append(id);
        }
        return chosen;
    }

    // ------------------------------------------------------------------
    // Parties
    // ------------------------------------------------------------------
    QString UniqueName(const QString &base, const QString &form, const QString &city, QSet<QString> &taken)
    {
        // The name is the base, then an optional middle part, then the legal form. If "Piekarnia
        // Nowak s.c." is taken, "Piekarnia Nowak Radom s.c." is tried, then "Piekarnia Nowak Radom
        // 2 s.c." and so on. The comparison ignores case.
        auto join = [&](const QString &middle) {
            QString name = base;
            if (!middle.isEmpty())
                name += QLatin1Char(' ') + middle;
            if (!form.isEmpty())
                name += QLatin1Char(' ') + form;
            return name;
        };
        QString name = join(QString());
        if (taken.contains(name.toLower())) {
            name = join(city);
            for (int n = 2; taken.contains(name.toLower()); ++n)
                name = join(city + QLatin1Char(' ') + QString::number(n));
        }
        taken.insert(name.toLower());
        return name;
    }

    // Nips_ holds the foreign VAT numbers as well, so no two parties share a tax number.
    QString UniqueNip()
    {
        QString nip;
        do
            nip = MakeNip(Random_);
        while (Nips_.contains(nip));
        Nips_.insert(nip);
        return nip;
    }

    QString UniqueForeignVat(const QString &country, int digits)
    {
        QString vat;
        do
            vat = country + Digits(Random_, digits);
        while (Nips_.contains(vat));
        Nips_.insert(vat);
        return vat;
    }

    // Drops legal forms, converts to ASCII, and joins words with single hyphens without a leading
    // or trailing one. For example, 'PHU "Agropol" sp. z o.o.' becomes "phu-agropol". Longer
    // results are cut to 36 characters, and a hyphen left at the cut is removed.
    static QString Domain(const QString &name)
    {
        static const char *const forms[] = {" sp. z o.o.", " sp.j.", " sp. k.", " s.c.",
                                            " S.A.",       " GmbH",  " s.r.o.", " Ltd"};
        QString base = name;
        for (const char *f : forms)
            base.remove(QString::fromLatin1(f), Qt::CaseInsensitive);
        QString latin = Latin(base);
        QString out;
        for (QChar c : std::as_const(latin)) {
            if (c.isLetterOrNumber())
                out.append(c);
            else if (!out.endsWith(QLatin1Char('-')) && !out.isEmpty())
                out.append(QLatin1Char('-'));
        }
        while (out.endsWith(QLatin1Char('-')))
            out.chop(1);
        if (out.size() > 36) {
            out.truncate(36);
            while (out.endsWith(QLatin1Char('-')))
                out.chop(1);
        }
        return out;
    }

    QString Street()
    {
        // House numbers 1..160, with a letter A..C on 10% and a flat number on 15%, such as "ul.
        // Polna 12A/4".
        QString street = Random_.Pick(Streets()) + QLatin1Char(' ') + QString::number(Random_.Range(1, 160));
        if (Random_.Chance(10))
            street += QChar('A' + Random_.Below(3));
        if (Random_.Chance(15))
            street += QLatin1Char('/') + QString::number(Random_.Range(1, 30));
        return street;
    }

    // The postal line is the post code followed by the city's name.
    static QString Post(const TCity &city) { return city.PostCode + QLatin1Char(' ') + city.Name; }

    // Returns the new address id; scales store it as their installation site.
    int AddAddress(int partyId, int type, const TCity &city, const QString &street, int contactId)
    {
        TFbQuery &q = *QAddress_;
        P(q, "ID_KLIENT").SetInt(partyId);
        P(q, "ID_TYP_ADRES").SetInt(type);
        P(q, "ID_MIASTO").SetInt(city.Id);
        SetText(q, "ULICA", street);
        SetText(q, "POCZTA", Post(city));
        SetId(q, "ID_KONTAKT", contactId);
        ++Summary_.Addresses;
        return Insert(q);
    }

    int AddParty(int type, const QString &name, const QString &nip, const QString &regon, const QString &phone,
                 const QString &fax, const QString &email, const QString &www, const QString &note, int custType,
                 int authorId, const QDateTime &added)
    {
        TFbQuery &q = *QParty_;
        P(q, "TYP").SetInt(type);
        SetText(q, "NAZWA", name);
        SetText(q, "NOTATKA", note);
        SetText(q, "NIP", nip);
        SetText(q, "REGON", regon);
        SetText(q, "WWW", www);
        SetText(q, "TELEFON", phone);
        SetText(q, "FAX", fax);
        SetText(q, "EMAIL", email);
        P(q, "ID_TYP_KLIENT").SetInt(custType);
        P(q, "ID_AUTOR").SetInt(authorId);
        P(q, "DATA").SetDateTime(added);
        return Insert(q);
    }

    void AddVisibility(int userId, int partyId)
    {
        TFbQuery &q = *QVisibility_;
        P(q, "ID_UZYTKOWNIK").SetInt(userId);
        P(q, "ID_KLIENT").SetInt(partyId);
        Insert(q);
        ++Summary_.VisibilityLinks;
    }

    // ------------------------------------------------------------------
    // Producers and their scale types
    // ------------------------------------------------------------------
    void AddProducers()
    {
        // "sp. z o.o." appears twice, so it is chosen for 2 of 5 Polish producers.
        static const char *const polishForms[] = {"sp. z o.o.", "sp. z o.o.", "S.A.", "sp.j.", "sp. k."};
        static const QStringList tech = Words({"Wago", "Tenso", "Metro", "Libra", "Pomiar", "Masa", "Kalib", "Precyz",
                                               "Tara", "Netto", "Dyna", "Elektro", "Mech", "Waż"});
        static const QStringList techEnd =
            Words({"tech", "met", "mar", "tron", "lab", "pol", "system", "serwis", "mex", "tronik", "mat", "bud"});
        static const QStringList german =
            Words({"Müller",  "Schmidt", "Schneider",  "Fischer", "Weber",    "Meyer", "Wagner",
                   "Becker",  "Schulz",  "Hoffmann",   "Koch",    "Richter",  "Klein", "Wolf",
                   "Neumann", "Schwarz", "Zimmermann", "Braun",   "Hartmann", "Krüger"});
        static const QStringList germanTrade = Words({"Wägetechnik", "Waagenbau", "Wiegesysteme", "Industriewaagen"});
        static const QStringList czech = Words(
            {"Novák", "Svoboda", "Novotný", "Dvořák", "Černý", "Procházka", "Kučera", "Veselý", "Horák", "Němec"});
        static const QStringList british = Words(
            {"Smith", "Jones", "Taylor", "Brown", "Williams", "Wilson", "Johnson", "Davies", "Robinson", "Wright"});

        // At least three producers, otherwise one per 20 customers.
        const int count = std::max(3, Options_.Customers / 20);
        for (int i = 0; i < count; ++i) {
            // The first three producers are always Polish. The rest are 65% Polish, 20% German, 7%
            // Czech and 8% British.
            const int origin = i < 3 ? 0 : Random_.Weighted({65, 20, 7, 8});
            QString base, form, nip, phone, domainEnd, street;
            const TCity *city = nullptr;
            switch (origin) {
            case 0: {
                city = &Cities_.at(PickCityIn(PickRegion()));
                form = QString::fromUtf8(polishForms[Random_.Below(5)]);
                // Polish producer names are half coined ("Wagotech"), the rest named after a
                // surname, the city or a "Systemy Wagowe" firm.
                switch (Random_.Weighted({50, 15, 15, 20})) {
                case 0: base = Random_.Pick(tech) + Random_.Pick(techEnd); break;
                case 1: base = QString::fromUtf8("Zakład Produkcji Wag ") + Random_.Pick(Surnames()); break;
                case 2: base = QString::fromUtf8("Fabryka Wag ") + city->Name; break;
                default: base = Random_.Pick(Surnames()) + QString::fromUtf8(" Systemy Wagowe"); break;
                }
                nip = UniqueNip();
                phone = LandlinePhone(Random_, city->AreaCode);
                domainEnd = QStringLiteral(".pl");
                street = Street();
                break;
            }
            case 1:
                city = &ForeignCity("Niemcy");
                base = Random_.Chance(60) ? Random_.Pick(german) + QLatin1Char(' ') + Random_.Pick(germanTrade)
                                          : Random_.Pick(germanTrade) + QLatin1Char(' ') + Random_.Pick(german);
                form = QStringLiteral("GmbH");
                nip = UniqueForeignVat(QStringLiteral("DE"), 9);
                phone = QStringLiteral("+49 %1 %2").arg(Random_.Range(30, 399)).arg(Digits(Random_, 7));
                domainEnd = QStringLiteral(".de");
                street = Random_.Pick(
                             Words({"Industriestraße", "Gewerbestraße", "Bahnhofstraße", "Hauptstraße", "Am Hafen"}))
                         + QLatin1Char(' ') + QString::number(Random_.Range(1, 120));
                break;
            case 2:
                city = &ForeignCity("Czechy");
                base = QString::fromUtf8("Váhy ") + Random_.Pick(czech);
                form = QStringLiteral("s.r.o.");
                nip = UniqueForeignVat(QStringLiteral("CZ"), 8);
                phone = QStringLiteral("+420 %1 %2 %3").arg(Digits(Random_, 3), Digits(Random_, 3), Digits(Random_, 3));
                domainEnd = QStringLiteral(".cz");
                street = Random_.Pick(Words({"Průmyslová", "Nádražní", "Hlavní", "Tovární"})) + QLatin1Char(' ')
                         + QString::number(Random_.Range(1, 2500));
                break;
            default:
                city = &ForeignCity("Wielka Brytania");
                base = Random_.Pick(british)
                       + (Random_.Chance(50) ? QStringLiteral(" Weighing Systems") : QStringLiteral(" Scales"));
                form = QStringLiteral("Ltd");
                nip = UniqueForeignVat(QStringLiteral("GB"), 9);
                phone = QStringLiteral("+44 %1 %2").arg(Random_.Range(113, 199)).arg(Digits(Random_, 7));
                domainEnd = QStringLiteral(".co.uk");
                street = QString::number(Random_.Range(1, 90)) + QLatin1Char(' ')
                         + Random_.Pick(
                             Words({"Station Road", "Mill Lane", "Church Street", "Park Road", "Industrial Estate"}));
                break;
            }
            // Clashing producer names get the city inserted, just as customer names do.
            const QString name = UniqueName(base, form, city->Name, ProducerNames_);
            const QString domain = Domain(name) + domainEnd;
            const QDateTime added = At(Today_.addDays(-Random_.Range(1000, 3650)), 10);
            // Only Polish producers get the second registration number. The fax, on 40% of them,
            // is the phone with its last two digits replaced.
            const int id =
                AddParty(zorPartyType::Producer, name, nip, origin == 0 ? MakeRegon(Random_) : QString(), phone,
                         Random_.Chance(40) ? phone.left(phone.size() - 2) + Digits(Random_, 2) : QString(),
                         (Random_.Chance(50) ? QStringLiteral("biuro@") : QStringLiteral("info@")) + domain,
                         QStringLiteral("www.") + domain, QString(), zorSystemRow::StandardCustomerType,
                         Random_.Pick(Clerks_), added);
            ++Summary_.Producers;
            AddAddress(id, zorAddressType::HeadOffice, *city, street, 0);

            TProducer producer;
            producer.Id = id;
            // For example, "Wagotech" gives the prefix "WA". The letters come from the name's base
            // without the legal form.
            for (QChar ch : Latin(base).toUpper())
                if (ch.isLetter() && producer.Prefix.size() < 2)
                    producer.Prefix.append(ch);
            // The first producers make every family between them.
            QList<int> families{i % FamilyCount};
            // The family list starts with i % 5. For the first three producers, (i + 3) % 5 is
            // added: producer 0 makes families 0 and 3, producer 1 makes 1 and 4, producer 2 makes
            // 2 and 0. Between them they cover all five families.
            if (i < 3)
                families.append((i + 3) % FamilyCount);
            // Up to two more random families; a family drawn twice is added once.
            const int extra = Random_.Weighted({40, 40, 20});
            for (int k = 0; k < extra; ++k) {
                const int f = Random_.Below(FamilyCount);
                if (!families.contains(f))
                    families.append(f);
            }
            QSet<QString> typeNames;
            for (int f : std::as_const(families)) {
                const TFamily &family = Families().at(f);
                // One to three types per family, named like "WS-4 Inox". A name already used by
                // this producer (ignoring case) is skipped, so there may be fewer.
                const int types = Random_.Weighted({60, 30, 10}) + 1;
                for (int t = 0; t < types; ++t) {
                    QString typeName =
                        QStringLiteral("%1-%2").arg(Random_.Pick(family.TypeCodes)).arg(Random_.Range(1, 9));
                    static const char *const lines[] = {"", "", " Stal", " Inox", " Eko", " Profi"};
                    typeName += QString::fromUtf8(lines[Random_.Below(6)]);
                    if (typeNames.contains(typeName.toLower()))
                        continue;
                    typeNames.insert(typeName.toLower());
                    TFbQuery &qt = *QScaleType_;
                    P(qt, "ID_PRODUCENT").SetInt(id);
                    SetText(qt, "NAZWA", typeName);
                    const int typeId = Insert(qt);
                    ++Summary_.ScaleTypes;
                    QList<int> kinds;
                    // One to three kinds per type, never more than the family has; kinds are drawn
                    // until that many distinct ones are chosen.
                    const int kindCount = Random_.Weighted({45, 40, 15}) + 1;
                    while (kinds.size() < std::min<int>(kindCount, int(family.Kinds.size()))) {
                        const int k = Random_.Below(int(family.Kinds.size()));
                        if (!kinds.contains(k))
                            kinds.append(k);
                    }
                    for (int k : std::as_const(kinds)) {
                        TFbQuery &qk = *QScaleKind_;
                        P(qk, "ID_TYP_WAGI").SetInt(typeId);
                        SetText(qk, "NAZWA", family.Kinds.at(k));
                        producer.Kinds[f].append({Insert(qk), family.Kinds.at(k)});
                        ++Summary_.ScaleKinds;
                    }
                }
            }
            // ProducersOf_ lists, per family, the positions in Producers_ of every producer with
            // at least one kind of that family, in the order they were made.
            for (int f = 0; f < FamilyCount; ++f)
                if (!producer.Kinds[f].isEmpty())
                    ProducersOf_[f].append(int(Producers_.size()));
            Producers_.append(producer);
        }

        // Limited users see the producers of the scales they deal with most.
        for (const TUserInfo &u : std::as_const(Users_))
            if (u.Type == 3)
                for (int p = 0; p < std::min<int>(3, int(Producers_.size())); ++p)
                    AddVisibility(u.Id, Producers_.at(p).Id);
    }

    // ------------------------------------------------------------------
    // Customers
    // ------------------------------------------------------------------
    QString CustomerName(const TIndustry &industry, const TCity &city)
    {
        static const char *const smallForms[] = {"", "", "", "s.c.", "sp.j.", "sp. z o.o."};
        static const char *const companyForms[] = {"sp. z o.o.", "sp. z o.o.", "S.A.", "sp. k."};
        const QString trade = QString::fromUtf8(industry.Name);
        QString base, form;
        // Person-run trades choose between the surname and the full-name pattern. Cooperatives
        // always use the place pattern. All others choose among the four patterns at 40/20/20/20.
        const int pattern = industry.Style == NsPerson  ? Random_.Weighted({50, 50})
                            : industry.Style == NsPlace ? 2
                                                        : Random_.Weighted({40, 20, 20, 20});
        switch (pattern) {
        // For example, "Masarnia Nowak i Syn s.c." Person-run trades get no legal form, the rest a
        // small-firm form or none.
        case 0:
            base = trade + QLatin1Char(' ') + Random_.Pick(Surnames());
            if (Random_.Chance(8))
                base += Random_.Chance(50) ? QStringLiteral(" i Syn") : QStringLiteral(" i Synowie");
            if (industry.Style != NsPerson)
                form = QString::fromUtf8(smallForms[Random_.Below(6)]);
            break;
        case 1: {
            const bool female = Random_.Chance(35);
            // The owner's first name and surname agree in gender, so a woman gets the feminine
            // surname form.
            base = trade + QLatin1Char(' ') + Random_.Pick(female ? FemaleNames() : MaleNames()) + QLatin1Char(' ')
                   + (female ? FemaleSurname(Random_.Pick(Surnames())) : Random_.Pick(Surnames()));
            break;
        }
        case 2:
            base = trade + QLatin1Char(' ') + (Random_.Chance(50) ? Random_.Pick(RegionNicknames()) : city.Name);
            if (industry.Style != NsPlace)
                form = QString::fromUtf8(companyForms[Random_.Below(4)]);
            break;
        default:
            base = Random_.Pick(CoinedFirst()) + Random_.Pick(CoinedSecond());
            // Acronym trades put the coined name in quotes after the acronym 60% of the time, such
            // as 'PHU "Agropol" sp. z o.o.'.
            if (industry.Style == NsAcronym && Random_.Chance(60))
                base = trade + QLatin1Char(' ') + QLatin1Char('"') + base + QLatin1Char('"');
            form = QString::fromUtf8(companyForms[Random_.Below(4)]);
            break;
        }
        return UniqueName(base, form, city.Name, CustomerNames_);
    }

    void AddCustomer()
    {
        // The industry and the town decide the name, the phone area code, the scale families and
        // the sites.
        const TIndustry &industry = Industries().at(Random_.Below(int(Industries().size())));
        const int region = PickRegion();
        const TCity &city = Cities_.at(PickCityIn(region));
        TCustomerInfo c;
        c.City = &city;
        c.Industry = &industry;
        c.Name = CustomerName(industry, city);
        const QString domain = Domain(c.Name) + QStringLiteral(".pl");

        // Visibility: one of the region's representatives, now and then two.
        QList<int> reps;
        // Customers get no representative in a region without limited users, and 15% get none even
        // in a region that has them.
        const QList<int> &regionReps = RegionReps_.at(region);
        if (!regionReps.isEmpty() && Random_.Chance(85)) {
            reps.append(Random_.Pick(regionReps));
            if (regionReps.size() > 1 && Random_.Chance(10)) {
                const int second = Random_.Pick(regionReps);
                if (second != reps.first())
                    reps.append(second);
            }
        }
        // A customer with a representative is usually authored by that representative, otherwise
        // by a normal office user.
        c.AuthorId = !reps.isEmpty() && Random_.Chance(70) ? reps.first() : Random_.Pick(Clerks_);

        // The default type now and then, farms as farms, else mostly end users.
        int typeIndex = Random_.Weighted({8, 45, 10, 5, 8, 14, 7, 3}) - 1;
        // Farms run by a person always get the farm customer type, whatever was drawn.
        if (industry.Style == NsPerson && QString::fromUtf8(industry.Name).startsWith(QLatin1String("Gospodarstwo")))
            typeIndex = FarmType;
        // The draw gives -1..6. The 8 weight of -1 means id 1 is used as it stands, and 0..6 are
        // positions in CustomerTypes() turned into ids.
        const int customerType = typeIndex >= 0 ? CustomerTypeIds_.at(typeIndex) : 1;
        const QString phone = Random_.Chance(55) ? LandlinePhone(Random_, city.AreaCode) : MobilePhone(Random_);
        static const char *const mailboxes[] = {"biuro", "kontakt", "sekretariat", "info", "firma"};
        // Each customer was added 60 to 3650 days before today; scale completion dates are drawn
        // after this.
        const QDateTime added = WorkTime(Today_.addDays(-Random_.Range(60, 3650)));
        c.Id =
            AddParty(zorPartyType::Customer, c.Name, UniqueNip(), Random_.Chance(70) ? MakeRegon(Random_) : QString(),
                     phone, Random_.Chance(20) ? LandlinePhone(Random_, city.AreaCode) : QString(),
                     Random_.Chance(85) ? QString::fromLatin1(mailboxes[Random_.Below(5)]) + QLatin1Char('@') + domain
                                        : QString(),
                     Random_.Chance(50) ? QStringLiteral("www.") + domain : QString(),
                     Random_.Chance(25) ? Random_.Pick(CustomerNotes()) : QString(), customerType, c.AuthorId, added);
        ++Summary_.Customers;
        // Kept so the first scale site can share the office's street.
        const QString officeStreet = Street();
        AddAddress(c.Id, zorAddressType::HeadOffice, city, officeStreet, 0);
        for (int rep : std::as_const(reps))
            AddVisibility(rep, c.Id);

        // Contact persons
        const int contacts = Random_.Weighted({15, 35, 35, 15});
        // Contacts with the same name within one customer are skipped, so a customer may end with
        // fewer than drawn.
        QSet<QString> people;
        for (int k = 0; k < contacts; ++k) {
            const bool female = Random_.Chance(45);
            const QString first = Random_.Pick(female ? FemaleNames() : MaleNames());
            const QString last = female ? FemaleSurname(Random_.Pick(Surnames())) : Random_.Pick(Surnames());
            const QString key = last.toLower() + QLatin1Char('|') + first.toLower();
            if (people.contains(key))
                continue;
            people.insert(key);
            TFbQuery &q = *QContact_;
            P(q, "ID_KLIENT").SetInt(c.Id);
            SetText(q, "IMIE", first);
            SetText(q, "NAZWISKO", last);
            P(q, "ID_STANOWISKO").SetInt(Random_.Pick(PositionIds_));
            SetText(q, "TELEFON_1", MobilePhone(Random_));
            SetText(q, "TELEFON_2", Random_.Chance(20) ? LandlinePhone(Random_, city.AreaCode) : QString());
            // E-mail addresses are initial.surname at the firm's domain, such as
            // "j.kowalski@phu-agropol.pl".
            SetText(q, "EMAIL",
                    Random_.Chance(70)
                        ? Latin(first.left(1)) + QLatin1Char('.') + Latin(last) + QLatin1Char('@') + domain
                        : QString());
            SetText(q, "NOTATKA", Random_.Chance(15) ? QString::fromUtf8("Dostępny w godzinach 8-14.") : QString());
            c.ContactIds.append(Insert(q));
            c.ContactNames.append(first + QLatin1Char(' ') + last);
            ++Summary_.Contacts;
        }

        // Scales and the places they stand at. Each scale gets an address
        // row of its own (the scale window edits it as part of the scale);
        // scales at one place get the same street and town.
        const int scales = Random_.Weighted({12, 30, 25, 15, 10, 5, 1, 1, 1});
        // One place where scales stand, with its town, street and an optional contact; each scale
        // still gets its own address row.
        struct TSite {
            const TCity *City;
            QString Street;
            int ContactId;
        };
        QList<TSite> sites;
        if (scales > 0) {
            // One to three sites, never more than the scales: with 2 scales and 3 drawn sites,
            // there are 2 sites.
            const int siteCount = std::min(scales, Random_.Weighted({70, 22, 8}) + 1);
            for (int s = 0; s < siteCount; ++s) {
                const bool atOffice = s == 0 && Random_.Chance(50);
                // The first site is at the office half of the time. Other sites are in the
                // customer's town 60% of the time, otherwise in another town of the same region.
                const TCity *siteCity = atOffice || Random_.Chance(60) ? &city : &Cities_.at(PickCityIn(region));
                const int contact = !c.ContactIds.isEmpty() && Random_.Chance(30) ? Random_.Pick(c.ContactIds) : 0;
                sites.append({siteCity, atOffice ? officeStreet : Street(), contact});
            }
        }
        for (int s = 0; s < scales; ++s) {
            // Scales are dealt to the sites in turn: with 5 scales and 2 sites they go to sites 0,
            // 1, 0, 1, 0.
            const TSite &site = sites.at(s % sites.size());
            AddScale(c, industry,
                     AddAddress(c.Id, zorAddressType::ScaleInstallation, *site.City, site.Street, site.ContactId),
                     added.date());
        }

        // Plain events come after the scales, so they can refer to them.
        AddPlainEvents(c);
    }

    // One more customer with many scales, each with a history of three or
    // four legal verifications, for benchmarks. No plain events.
    void AddBenchCustomer(int scales)
    {
        // Unlike AddCustomer, its scale sites may be in any region, not only the customer's.
        const TIndustry &industry = Industries().at(Random_.Below(int(Industries().size())));
        const TCity &city = Cities_.at(PickCityIn(PickRegion()));
        TCustomerInfo c;
        c.City = &city;
        c.Industry = &industry;
        c.Name = DemoBenchCustomerName();
        // The fixed name goes into the taken names like any other customer name.
        CustomerNames_.insert(c.Name.toLower());
        c.AuthorId = Random_.Pick(Clerks_);
        // Added ten years back, so three or four verifications in a row fit between completion and
        // today.
        const QDateTime added = WorkTime(Today_.addDays(-3650));
        c.Id = AddParty(zorPartyType::Customer, c.Name, UniqueNip(), MakeRegon(Random_),
                        LandlinePhone(Random_, city.AreaCode), QString(), QString(), QString(), QString(),
                        zorSystemRow::StandardCustomerType, c.AuthorId, added);
        ++Summary_.Customers;
        AddAddress(c.Id, zorAddressType::HeadOffice, city, Street(), 0);
        // Progress comes about every tenth of the scales; commits follow CommitEvery as in the
        // main customer loop.
        const int step = std::max(1, scales / 10);
        for (int s = 0; s < scales; ++s) {
            const TCity &site = Random_.Chance(50) ? city : Cities_.at(PickCityIn(PickRegion()));
            // Each benchmark scale gets three or four verifications, chosen per scale.
            AddScale(c, industry, AddAddress(c.Id, zorAddressType::ScaleInstallation, site, Street(), 0), added.date(),
                     Random_.Range(3, 4));
            if (RowsSinceCommit_ >= CommitEvery)
                Commit();
            if ((s + 1) % step == 0 && s + 1 < scales)
                Report(QStringLiteral("%1: %2 of %3 scales").arg(c.Name).arg(s + 1).arg(scales));
        }
    }

    // ------------------------------------------------------------------
    // Scales and their records
    // ------------------------------------------------------------------
    // A verification starts at nine in the morning of its day.
    QDateTime LegalStart(const QDate &day) const { return At(day, 9); }

    // The expiry the program proposes for a verification of the type.
    QDateTime Expiry(const QDate &start, const TLegalTypeDef &type) const
    {
        // zorLegalExpiry applies the type's months and range to the start at 9:00. With no result,
        // the expiry equals the start.
        const std::optional<TLegalExpiry> expiry = zorLegalExpiry(LegalStart(start), type.Months, type.Period);
        return expiry ? expiry->ToDateTime() : LegalStart(start);
    }

    // The verifications of one scale, oldest first, each type for its
    // months after the one before. count 0 plans one to three, those that
    // follow the completion day; count above 0 plans that many renewals,
    // moving the completion day back before the first.
    QList<TLegalPlan> PlanLegal(int family, QDate &completion, int count = 0)
    {
        QList<TLegalPlan> plan;
        // Expiry of the latest verification: some ran out, some run out
        // within a month, most later.
        int offset;
        // The latest verification runs out 1..150 days before today (15%), within the next 30 days
        // (12%), or 31..740 days ahead (73%).
        switch (Random_.Weighted({15, 12, 73})) {
        case 0: offset = -Random_.Range(1, 150); break;
        case 1: offset = Random_.Range(0, 30); break;
        default: offset = Random_.Range(31, 740); break;
        }
        const QDate target = Today_.addDays(offset);
        int latestType = LgRenewal;
        // Shop and lab scales get a single conformity assessment 30% of the time. Those have no
        // earlier verifications.
        if (count == 0 && (family == FamShop || family == FamLab) && Random_.Chance(30))
            latestType = LgConformity;
        else if (count == 0 && offset <= 150 && Random_.Chance(30)) // started at least a month ago
            latestType = Pick({LgPeriodic, LgAfterRepair, LgInspection}, {40, 30, 30});
        QDate start = target.addMonths(-LegalTypes().at(latestType).Months);
        // A renewal is ended to the end of a month, which can push its expiry past the planned
        // one. Starting 15 days earlier keeps it within a month of the target.
        if (Expiry(start, LegalTypes().at(latestType)).date() > target.addDays(31) && latestType == LgRenewal)
            start = start.addDays(-15);
        // With no fixed count, a scale cannot be verified before it was made, so its completion
        // day moves 1..20 days before the first start.
        if (count == 0 && start < completion)
            completion = start.addDays(-Random_.Range(1, 20));
        plan.append({latestType, start, QDateTime()});
        if (latestType != LgConformity) {
            // A fixed count plans that many verifications in all; otherwise up to two earlier ones
            // are planned, stopping at the completion day.
            const int earlierCount = count > 0 ? count - 1 : 2;
            for (int k = 0; k < earlierCount; ++k) {
                // Each earlier verification starts one validity period before the next, plus up to
                // 25 days more, and is put at the front of the plan.
                const QDate earlier =
                    start.addMonths(-LegalTypes().at(latestType).Months).addDays(-Random_.Range(0, 25));
                if (count == 0 && earlier < completion)
                    break;
                plan.prepend({latestType, earlier, QDateTime()});
                start = earlier;
            }
            // With a fixed count the plan reaches back as far as needed, and the completion day
            // moves 1..20 days before its first verification.
            if (count > 0 && completion >= plan.first().Start)
                completion = plan.first().Start.addDays(-Random_.Range(1, 20));
            // A renewal starting within 60 days of completion is really the scale's first
            // verification, so its type is changed.
            if (latestType == LgRenewal && plan.first().Start.toJulianDay() - completion.toJulianDay() <= 60)
                plan.first().Type = LgFirst;
        }
        // Expiries are computed only now, after every start and type is final.
        for (TLegalPlan &p : plan)
            p.Stop = Expiry(p.Start, LegalTypes().at(p.Type));
        return plan;
    }

    QString OrderNumber(const char *series, const QDate &day)
    {
        // The series, a number 1..2400 and the year of the day, such as "ZS 154/" followed by the
        // year.
        return QStringLiteral("%1 %2/%3").arg(QLatin1String(series)).arg(Random_.Range(1, 2400)).arg(day.year());
    }

    // An event belonging to one scale record. It has no contact person and no customer link, only
    // one to three technicians and the scale.
    int AddRecordEvent(int type, int status, const QDateTime &when, const QString &text, const QString &order,
                       int scaleId, const QDateTime &entered)
    {
        TFbQuery &q = *QEvent_;
        P(q, "ID_TYP").SetInt(type);
        P(q, "ID_STATUS").SetInt(status);
        P(q, "ID_KONTAKT").SetNull();
        P(q, "DATA").SetDateTime(when);
        SetText(q, "OPIS", text);
        SetText(q, "NR_SUBIEKT", order);
        // The author is an office user or a technician, half and half.
        P(q, "ID_AUTOR").SetInt(Random_.Chance(50) ? Random_.Pick(Office_) : Random_.Pick(Technicians_));
        // The entry time is cut to now, since records can lie in the future.
        P(q, "DATA_AUTOR").SetDateTime(NotAfterNow(entered));
        const int eventId = Insert(q);
        ++Summary_.RecordEvents;
        for (int user : PickUsers(Technicians_, Random_.Weighted({55, 35, 10}) + 1))
            LinkEventUser(eventId, user);
        LinkEventScale(eventId, scaleId);
        return eventId;
    }

    void LinkEventUser(int eventId, int userId)
    {
        TFbQuery &q = *QEventUser_;
        P(q, "ID_ZDARZENIE").SetInt(eventId);
        P(q, "ID_UZYTKOWNIK").SetInt(userId);
        Insert(q);
        ++Summary_.EventUsers;
    }

    void LinkEventScale(int eventId, int scaleId)
    {
        TFbQuery &q = *QEventScale_;
        P(q, "ID_ZDARZENIE").SetInt(eventId);
        P(q, "ID_WAGA").SetInt(scaleId);
        Insert(q);
        ++Summary_.EventScales;
    }

    void LinkEventParty(int eventId, int partyId)
    {
        TFbQuery &q = *QEventParty_;
        P(q, "ID_ZDARZENIE").SetInt(eventId);
        P(q, "ID_KLIENT").SetInt(partyId);
        Insert(q);
        ++Summary_.EventCustomers;
    }

    QString SerialNumber(const TProducer &producer, const QDate &completion)
    {
        // The producer's two letters and the completion year's last two digits, zero-padded.
        const QString head =
            producer.Prefix + QStringLiteral("%1").arg(completion.year() % 100, 2, 10, QLatin1Char('0'));
        // Five random digits; after a clash, six are used for further tries.
        QString serial = head + Digits(Random_, 5);
        while (Serials_.contains(serial))
            serial = head + Digits(Random_, 6);
        Serials_.insert(serial);
        return serial;
    }

    // A scale of the customer at the address; legalCount above 0 gives it
    // that many legal verifications, else it gets what its family has.
    void AddScale(TCustomerInfo &c, const TIndustry &industry, int siteId, const QDate &customerAdded,
                  int legalCount = 0)
    {
        // 75% of scales are of the industry's families, mostly the first. The rest are of any
        // family.
        int familyIndex = Random_.Chance(75) ? industry.Families.at(Random_.Skewed(int(industry.Families.size())))
                                             : Random_.Below(FamilyCount);
        // A family nobody makes falls back to the industry's first family.
        if (ProducersOf_[familyIndex].isEmpty())
            familyIndex = industry.Families.first();
        const TFamily &family = Families().at(familyIndex);
        const QList<int> &makers = ProducersOf_[familyIndex];
        // Skewed favours the producers made first in each family's list.
        const TProducer &producer = Producers_.at(makers.at(Random_.Skewed(int(makers.size()))));
        const TKindRef &kind = Random_.Pick(producer.Kinds[familyIndex]);
        const int capacityIndex = Random_.Below(int(family.Capacities.size()));

        // Completion: between the customer's first entry and a few weeks
        // ago; a few scales are still being made.
        const bool planned = legalCount == 0 && Random_.Chance(4);
        // The span of days from the customer's entry to today, at least 21. Completion is then 20
        // days to span days back; planned scales are 5..45 days ahead.
        const int span = std::max<qint64>(21, customerAdded.daysTo(Today_));
        QDate completion =
            planned ? Today_.addDays(Random_.Range(5, 45)) : Today_.addDays(-Random_.Range(20, std::max(21, span)));
        QList<TLegalPlan> legal;
        // PlanLegal may move the completion day earlier, so the serial number and DATA_REALIZACJI
        // below use the final value.
        if (legalCount > 0)
            legal = PlanLegal(familyIndex, completion, legalCount);
        else if (!planned && Random_.Chance(family.LegalShare))
            legal = PlanLegal(familyIndex, completion);

        int status;
        // Scales still being made are in production or waiting for installation. The others are in
        // use (85%), in repair, retired or in stock (5% each), the positions 0..3 of
        // ScaleStatuses().
        if (planned)
            status = Random_.Chance(50) ? ScProduction : ScAwaitInstall;
        else
            status = Random_.Weighted({85, 5, 5, 5}); // ScInUse, ScRepair, ScRetired, ScStock

        TFbQuery &q = *QScale_;
        P(q, "ID_KLIENT").SetInt(c.Id);
        P(q, "ID_PRODUCENT").SetInt(producer.Id);
        P(q, "ID_RODZAJ").SetInt(kind.KindId);
        P(q, "ID_NOSNOSC").SetInt(FamilyCapacityIds_.at(familyIndex).at(capacityIndex));
        const int sensor = Random_.Below(int(family.Sensors.size()));
        P(q, "ID_TYP_CZUJNIKA").SetInt(SensorIds_.at(familyIndex).at(sensor));
        // Families with a built-in display use it 70% of the time; all others always get one of
        // the separate indicators.
        P(q, "ID_TYP_MIERNIKA")
            .SetInt(family.OwnDisplay && Random_.Chance(70) ? BuiltInDisplayId_ : Random_.Pick(IndicatorIds_));
        P(q, "ID_STATUS").SetInt(ScaleStatusIds_.at(status));
        P(q, "ID_ADRES").SetInt(siteId);
        SetId(q, "ID_KONTAKT", !c.ContactIds.isEmpty() && Random_.Chance(40) ? Random_.Pick(c.ContactIds) : 0);
        QString symbol;
        // 80% of scales carry a symbol in one of two formats.
        if (Random_.Chance(80))
            symbol = Random_.Chance(50)
                         ? QStringLiteral("ZT %1/%2").arg(Random_.Range(1, 250)).arg(Random_.Range(1998, 2009))
                         : QStringLiteral("PL %1 %2")
                               .arg(Random_.Range(4, 23), 2, 10, QLatin1Char('0'))
                               .arg(Random_.Range(1, 150), 3, 10, QLatin1Char('0'));
        SetText(q, "SYMBOL", symbol);
        SetText(q, "NR_SERYJNY", SerialNumber(producer, completion));
        // The sensor count comes from the list for the sensor chosen above, since SensorCounts
        // runs parallel to Sensors.
        P(q, "LICZBA_CZUJNIKOW").SetInt(Random_.Pick(family.SensorCounts.at(sensor)));
        P(q, "DLUGOSC_KABLA").SetInt(Random_.Range(family.CableMin, family.CableMax));
        P(q, "DATA_REALIZACJI").SetDateTime(At(completion, 12));
        SetText(q, "NOTATKA", Random_.Chance(30) ? Random_.Pick(ScaleNotes()) : QString());
        // The scale was entered 0..30 days before completion, at 10:00, but never after now.
        P(q, "DATA_DODANIA").SetDateTime(NotAfterNow(At(completion.addDays(-Random_.Range(0, 30)), 10)));
        const int scaleId = Insert(q);
        ++Summary_.Scales;
        // Remembered for the customer's plain events that are drawn afterwards.
        c.Scales.append(
            {scaleId, familyIndex, kind.KindName, CapacityText(family.Capacities.at(capacityIndex)), producer.Id});

        // Attributes
        const int attributes = Random_.Weighted({35, 35, 20, 10});
        QList<int> chosen;
        for (int k = 0; k < attributes; ++k) {
            const int a = Random_.Pick(AttributeIds_);
            if (chosen.contains(a))
                continue;
            chosen.append(a);
            TFbQuery &qa = *QScaleAttribute_;
            P(qa, "ID_WAGA").SetInt(scaleId);
            P(qa, "ID_ATRYBUT").SetInt(a);
            Insert(qa);
            ++Summary_.ScaleAttributes;
        }

        // Production order
        if (Random_.Chance(family.ProductionShare)) {
            // Production starts 12..45 days before completion and lasts 3..10 days, from 7:00 to
            // 15:00.
            const QDate start = completion.addDays(-Random_.Range(12, 45));
            const QDate end = start.addDays(Random_.Range(3, 10));
            TFbQuery &qp = *QProduction_;
            P(qp, "ID_WAGA").SetInt(scaleId);
            P(qp, "ID_KOLOR").SetInt(Random_.Pick(ColourIds_));
            P(qp, "START").SetDateTime(At(start, 7));
            P(qp, "STOP").SetDateTime(At(end, 15));
            SetText(qp, "NUMER", OrderNumber("ZP", start));
            SetText(qp, "NOTATKA",
                    Random_.Chance(30) ? QString::fromUtf8("Pomost wzmocniony, dodatkowe najazdy.") : QString());
            P(qp, "ID_AUTOR").SetInt(Random_.Pick(Clerks_));
            P(qp, "DATA_AUTOR").SetDateTime(NotAfterNow(At(end, 15)));
            Insert(qp);
            ++Summary_.ProductionOrders;
        }

        // Installation
        if (Random_.Chance(family.InstallShare)) {
            const QDateTime when = WorkTime(completion);
            // Truck and industrial scales always get ground work; other families 40% of the time.
            // The ground is prepared 0..21 days before completion.
            const bool groundWork = familyIndex == FamTruck || familyIndex == FamIndustrial || Random_.Chance(40);
            // An installation before today counts as finished; one from today on is still to do.
            const int status2 = when.date() < Today_ ? StDone : StToDo;
            const int eventId = AddRecordEvent(
                zorEventType::Installation, status2, when, Random_.Pick(InstallDescriptions()),
                Random_.Chance(60) ? OrderNumber("ZK", completion) : QString(), scaleId, Entered(when, 20));
            TFbQuery &qi = *QInstall_;
            P(qi, "ID_WAGA").SetInt(scaleId);
            P(qi, "ID_ZDARZENIE").SetInt(eventId);
            P(qi, "DATA_MONTAZU").SetDateTime(when);
            if (groundWork)
                P(qi, "DATA_PODLOZE").SetDateTime(At(completion.addDays(-Random_.Range(0, 21)), 8));
            else
                P(qi, "DATA_PODLOZE").SetNull();
            Insert(qi);
            ++Summary_.Installations;
        }

        // Legal verifications: their events are dated with the expiry, so
        // that reminders come before a verification runs out; the latest
        // one is still to be renewed, the earlier ones are done.
        for (qsizetype k = 0; k < legal.size(); ++k) {
            const TLegalPlan &p = legal.at(k);
            const bool latest = k == legal.size() - 1;
            // Earlier verifications are finished. The latest is still to do (60%) or set to the
            // 30-day reminder status.
            const int status = !latest ? StDone : (Random_.Chance(60) ? StToDo : StatusIds_.at(StRemind30));
            // Dated at the expiry and entered on the verification's start day.
            const int eventId =
                AddRecordEvent(zorEventType::LegalVerification, status, p.Stop, Random_.Pick(LegalDescriptions()),
                               Random_.Chance(50) ? OrderNumber("FS", p.Start) : QString(), scaleId, WorkTime(p.Start));
            TFbQuery &ql = *QLegal_;
            P(ql, "ID_WAGA").SetInt(scaleId);
            P(ql, "ID_ZDARZENIE").SetInt(eventId);
            P(ql, "ID_TYP").SetInt(LegalTypeIds_.at(p.Type));
            P(ql, "DATA_START").SetDateTime(LegalStart(p.Start));
            P(ql, "DATA_STOP").SetDateTime(p.Stop);
            Insert(ql);
            ++Summary_.LegalRecords;
        }

        // Service visits: recent and planned ones mostly, a few older.
        if (!planned) {
            // Zero to three visits per scale, fewer in practice, since days out of range are
            // skipped.
            const int visits = Random_.Weighted({45, 30, 17, 8});
            for (int k = 0; k < visits; ++k) {
                QDate day;
                if (Random_.Chance(60)) {
                    // 60% of visits fall between 120 days ago and 60 days ahead.
                    day = Today_.addDays(Random_.Range(-120, 60));
                } else {
                    // The other visits fall between the day after completion and 121 days ago; a
                    // scale completed more recently has no room and gets no older visit.
                    const int back = int(completion.daysTo(Today_.addDays(-121)));
                    if (back <= 0)
                        continue;
                    day = completion.addDays(Random_.Range(1, back));
                }
                // A recent visit drawn on or before completion is dropped.
                if (day <= completion)
                    continue;
                const int typeIndex = Random_.Below(int(ServiceTypes().size()));
                int status2;
                // Past visits are mostly done and sometimes still in progress. Future ones are to
                // do, in progress, postponed or waiting for parts.
                if (day < Today_)
                    status2 = Random_.Chance(90) ? StDone : StatusIds_.at(StInProgress);
                else
                    status2 = Pick(
                        {StToDo, StatusIds_.at(StInProgress), StatusIds_.at(StPostponed), StatusIds_.at(StWaitParts)},
                        {55, 20, 15, 10});
                const QDateTime when = WorkTime(day);
                const int eventId = AddRecordEvent(
                    zorEventType::Service, status2, when, Random_.Pick(ServiceTypes().at(typeIndex).Descriptions),
                    Random_.Chance(60) ? OrderNumber("ZS", day) : QString(), scaleId, Entered(when, 14));
                TFbQuery &qs = *QService_;
                P(qs, "ID_WAGA").SetInt(scaleId);
                P(qs, "ID_ZDARZENIE").SetInt(eventId);
                P(qs, "ID_TYP").SetInt(ServiceTypeIds_.at(typeIndex));
                P(qs, "DATA").SetDateTime(when);
                Insert(qs);
                ++Summary_.ServiceRecords;
            }
        }
    }

    // ------------------------------------------------------------------
    // Plain events of a customer
    // ------------------------------------------------------------------
    void AddPlainEvents(const TCustomerInfo &c)
    {
        // Zero to six plain events per customer, three being the most likely.
        const int count = Random_.Weighted({5, 12, 22, 25, 18, 11, 7});
        // The weights come from the table, and Weighted takes only a fixed initializer list, so
        // the same walk is done by hand here.
        QList<int> weights;
        for (const TEventTypeDef &t : EventTypes())
            weights.append(t.Weight);
        int totalWeight = 0;
        for (int w : std::as_const(weights))
            totalWeight += w;
        for (int k = 0; k < count; ++k) {
            int r = Random_.Below(totalWeight);
            int typeIndex = 0;
            // The weights sum to 97. For r = 40: 40 is at least 18, leaving 22; 22 is at least 16,
            // leaving 6; 6 is below 14, so index 2 ("Wizyta handlowa") is chosen.
            while (r >= weights.at(typeIndex)) {
                r -= weights.at(typeIndex);
                ++typeIndex;
            }
            const TEventTypeDef &type = EventTypes().at(typeIndex);
            // Plain events lie between 120 days ago and 60 days ahead; their status depends on
            // whether the day has passed.
            const QDate day = Today_.addDays(Random_.Range(-120, 60));
            const QDateTime when = WorkTime(day);
            int status;
            if (day < Today_)
                status =
                    Pick({StDone, StToDo, StatusIds_.at(StInProgress), StatusIds_.at(StWaitCustomer)}, {82, 6, 7, 5});
            else
                status =
                    Pick({StToDo, StatusIds_.at(StInProgress), StatusIds_.at(StPostponed), StatusIds_.at(StWaitParts)},
                         {60, 20, 12, 8});

            const TScaleInfo *scale = nullptr;
            // Complaints (index 4) concern an existing scale 90% of the time; other types 35%.
            if (!c.Scales.isEmpty() && Random_.Chance(typeIndex == 4 ? 90 : 35))
                scale = &c.Scales.at(Random_.Below(int(c.Scales.size())));
            const int contactIndex =
                !c.ContactIds.isEmpty() && Random_.Chance(50) ? Random_.Below(int(c.ContactIds.size())) : -1;
            // Without a scale the event speaks of a new one of the kind the
            // firm buys; a text naming a person needs a contact person.
            QString kind, capacity;
            if (scale) {
                kind = scale->KindName.toLower();
                capacity = scale->Capacity;
            } else {
                // Without a scale, the kind and capacity come from the industry's first family,
                // the one it is most likely to buy.
                const TFamily &family = Families().at(c.Industry->Families.first());
                kind = Random_.Pick(family.Kinds).toLower();
                capacity = CapacityText(Random_.Pick(family.Capacities));
            }
            QStringList texts;
            // Texts naming a person are left out when there is no contact. Each type has at least
            // one text without %3, so the list is never empty.
            for (const QString &t : type.Descriptions)
                if (contactIndex >= 0 || !t.contains(QLatin1String("%3")))
                    texts.append(t);
            QString text = Random_.Pick(texts);
            const QString person = contactIndex >= 0 ? c.ContactNames.at(contactIndex) : QString();
            // Plain replacement keeps each value tied to its own marker; QString::arg would fill
            // the lowest markers present, putting the kind into a text that has only %3.
            text.replace(QLatin1String("%1"), kind)
                .replace(QLatin1String("%2"), capacity)
                .replace(QLatin1String("%3"), person)
                .replace(QLatin1String("%4"), c.City->Name);

            TFbQuery &q = *QEvent_;
            P(q, "ID_TYP").SetInt(EventTypeIds_.at(typeIndex));
            P(q, "ID_STATUS").SetInt(status);
            SetId(q, "ID_KONTAKT", contactIndex >= 0 ? c.ContactIds.at(contactIndex) : 0);
            P(q, "DATA").SetDateTime(when);
            SetText(q, "OPIS", text);
            // Only orders (type index 0) carry an order number, 70% of the time.
            SetText(q, "NR_SUBIEKT", typeIndex == 0 && Random_.Chance(70) ? OrderNumber("ZK", day) : QString());
            // The author is the customer's author 60% of the time, otherwise any office user.
            const int author = Random_.Chance(60) ? c.AuthorId : Random_.Pick(Office_);
            P(q, "ID_AUTOR").SetInt(author);
            P(q, "DATA_AUTOR").SetDateTime(Entered(when, 20));
            const int eventId = Insert(q);
            ++Summary_.Events;

            // The author is always linked. Technical types add one or two technicians, other types
            // one or two office users 25% of the time, without repeats.
            QList<int> users{author};
            if (type.Technical || Random_.Chance(25)) {
                for (int t : PickUsers(type.Technical ? Technicians_ : Office_, Random_.Weighted({60, 40}) + 1))
                    if (!users.contains(t))
                        users.append(t);
            }
            for (int u : std::as_const(users))
                LinkEventUser(eventId, u);
            // Every plain event is linked to its customer, unlike the record events of AddScale.
            LinkEventParty(eventId, c.Id);
            if (scale) {
                LinkEventScale(eventId, scale->Id);
                // Orders and offers about a scale also name its producer 30% of the time.
                if ((typeIndex == 0 || typeIndex == 1) && Random_.Chance(30))
                    LinkEventParty(eventId, scale->ProducerId);
            }
        }
    }

    TFbConnection &Connection_;
    // A copy, so the builder does not depend on the caller's options object after construction.
    TDemoOptions Options_;
    std::function<void(const QString &)> Progress_;
    // Every random choice of the run comes from this one sequence, so the order of the calls is
    // part of what a seed produces.
    TRandom Random_;
    QDate Today_;
    QDateTime Now_;
    // Declared before the prepared statements, so those are destroyed first (in reverse order)
    // while the transaction still exists.
    TFbTransaction Tr_;
    TDemoSummary Summary_;
    // Rows_ counts every inserted row of the run for the progress lines; RowsSinceCommit_ counts
    // since the last Commit.
    qint64 Rows_ = 0;
    int RowsSinceCommit_ = 0;

    // Prepared once in PrepareStatements and owned here; each is reused for every row of its
    // table.
    std::unique_ptr<TFbQuery> QUser_, QParty_, QAddress_, QContact_, QVisibility_, QScaleType_, QScaleKind_, QScale_,
        QScaleAttribute_, QEvent_, QEventUser_, QEventScale_, QEventParty_, QLegal_, QService_, QInstall_, QProduction_;

    QList<TCity> Cities_;
    // The Polish regions in first-seen order; RegionCities_ and RegionReps_ use the same
    // positions.
    QStringList RegionNames_;
    QList<QList<int>> RegionCities_; // indexes into Cities_
    // Non-Polish cities by country name, for the foreign producers.
    QHash<QString, QList<int>> ForeignCities_;
    QList<QList<int>> RegionReps_; // limited users per region

    QList<TUserInfo> Users_;
    // Office_ holds every user who is not a technician, limited users included; Clerks_ only
    // normal users.
    QList<int> Office_, Clerks_, Technicians_;

    // Database ids in the order of their word tables, so a table position or enum value gives the
    // id at the same index.
    QList<int> CustomerTypeIds_, PositionIds_, StatusIds_, EventTypeIds_, ServiceTypeIds_, LegalTypeIds_, IndicatorIds_,
        ScaleStatusIds_, AttributeIds_, ColourIds_;
    int BuiltInDisplayId_ = 0;
    // Per family, the ids of its sensors and of its capacities, each in the family's own list
    // order.
    QList<QList<int>> SensorIds_, FamilyCapacityIds_;
    // Maps the "a/b/c" text of a capacity to its id, filled by EnsureCapacity.
    QHash<QString, int> CapacityIds_;

    QList<TProducer> Producers_;
    // Per family, positions in Producers_ of the producers that make it.
    QList<int> ProducersOf_[FamilyCount];
    // Names are stored in lower case for case-free comparison. Nips_ also holds the foreign VAT
    // numbers, and Serials_ the serial numbers given so far.
    QSet<QString> ProducerNames_, CustomerNames_, Nips_, Serials_;
};

} // namespace

// Sums every count of Counts(), cities and dictionary rows included, so it is the total of rows
// the run added.
qint64 TDemoSummary::Rows() const
{
    qint64 rows = 0;
    for (const auto &c : Counts())
        rows += c.second;
    return rows;
}

// The counts in a fixed order with their English labels, for printing and for Rows().
QList<QPair<QString, qint64>> TDemoSummary::Counts() const
{
    return {
        {QStringLiteral("cities"), Cities},
        {QStringLiteral("dictionary rows"), DictionaryRows},
        {QStringLiteral("users"), Users},
        {QStringLiteral("visibility links"), VisibilityLinks},
        {QStringLiteral("producers"), Producers},
        {QStringLiteral("scale types"), ScaleTypes},
        {QStringLiteral("scale kinds"), ScaleKinds},
        {QStringLiteral("customers"), Customers},
        {QStringLiteral("addresses"), Addresses},
        {QStringLiteral("contacts"), Contacts},
        {QStringLiteral("scales"), Scales},
        {QStringLiteral("scale attributes"), ScaleAttributes},
        {QStringLiteral("legal records"), LegalRecords},
        {QStringLiteral("service records"), ServiceRecords},
        {QStringLiteral("installations"), Installations},
        {QStringLiteral("production orders"), ProductionOrders},
        {QStringLiteral("events"), Events},
        {QStringLiteral("record events"), RecordEvents},
        {QStringLiteral("event users"), EventUsers},
        {QStringLiteral("event scales"), EventScales},
        {QStringLiteral("event parties"), EventCustomers},
        {QStringLiteral("stored files"), StoredFiles},
    };
}

// Shared by AddBenchCustomer and the progress report, so both name the same customer.
QString DemoBenchCustomerName()
{
    return QString::fromUtf8("Centralny Punkt Ważenia sp. z o.o.");
}

// Any error is thrown out of Run after the uncommitted rows are rolled back; rows committed in
// earlier stages remain.
TDemoSummary FillDemoData(TFbConnection &connection, const TDemoOptions &options,
                          const std::function<void(const QString &)> &progress)
{
    TDemoBuilder builder(connection, options, progress);
    return builder.Run();
}
