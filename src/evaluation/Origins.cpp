/*
 * Holds the tables of native languages and countries, and converts between a name, its position
 * and its label. OriginScreen turns a stored name into a position with positionOf(), lets the user
 * choose by position, and turns the choice back into a name with nameAt(). The label functions
 * build lists that match the tables entry for entry, so a position means the same in both. Names
 * are what is stored and compared; labels are only for display. Whatever is not found falls back
 * to the first entry of its table.
 */
#include "evaluation/Origins.h"

#include <QHash>

namespace oskelund {

// The spelling of these names is data: it is stored as a preference and used to look up the
// wording, and it is compared exactly, down to the blank at the end of "Swedish ". After a change
// to an entry, a preference stored under the old spelling is no longer found and shows as
// "English". Better spellings for the screen go into languageLabels().
const QStringList& nativeLanguages()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid and no caller pays for a copy. "English" must stay first, because positionOf() and
    // nameAt() fall back to position 0. The rest need not be sorted, as the search goes through
    // the list from the start, but their order is the order on screen. Since names are stored and
    // not positions, an entry can be added in between without changing anyone's stored choice.
    static const QStringList names{
        "English",    "Afrikanns",  "Albanian",  "Arabic",    "Armenian",  "Basque",     "Bengali",
        "Bulgarian",  "Catalan",    "Cambodian", "Chinese",   "Croation",  "Czech",      "Danish",
        "Dutch",      "Estonian",   "Fiji",      "Finnish",   "French",    "Georgian",   "German",
        "Greek",      "Gujarati",   "Hebrew",    "Hindi",     "Hungarian", "Icelandic",  "Indonesian",
        "Irish",      "Italian",    "Japanese",  "Javanese",  "Korean",    "Latin",      "Latvian",
        "Lithuanian", "Macedonian", "Malay",     "Malayalam", "Maltese",   "Maori",      "Marathi",
        "Mongolian",  "Nepali",     "Norwegian", "Persian",   "Polish",    "Portuguese", "Punjabi",
        "Quechua",    "Romanian",   "Russian",   "Samoan",    "Serbian",   "Slovak",     "Slovenian",
        "Spanish",    "Swahili",    "Swedish ",  "Tamil",     "Tatar",     "Telugu",     "Thai",
        "Tibetan",    "Tonga",      "Turkish",   "Ukranian",  "Urdu",      "Uzbek",      "Vietnamese",
        "Welsh",      "Xhosa"};
    return names;
}

// The same rules hold as for the languages: exact names, with the fallback, "USA", in front. Three
// names are written here in plain letters and get their accents only in countryLabels(), which
// looks them up by this spelling; renaming or removing one of them here means changing it there as
// well.
const QStringList& countries()
{
    static const QStringList names{"USA",
                                   "Afghanistan",
                                   "Albania",
                                   "Algeria",
                                   "Andorra",
                                   "Angola",
                                   "Antigua and Barbuda",
                                   "Argentina",
                                   "Armenia",
                                   "Aruba",
                                   "Australia",
                                   "Austria",
                                   "Azerbaijan",
                                   "Bahamas",
                                   "Bahrain",
                                   "Bangladesh",
                                   "Barbados",
                                   "Belarus",
                                   "Belgium",
                                   "Belize",
                                   "Benin",
                                   "Bhutan",
                                   "Bolivia",
                                   "Bosnia and Herzegovina",
                                   "Botswana",
                                   "Brazil",
                                   "Brunei",
                                   "Bulgaria",
                                   "Burkina Faso",
                                   "Burma",
                                   "Burundi",
                                   "Cambodia",
                                   "Cameroon",
                                   "Canada",
                                   "Cabo Verde",
                                   "Central African Republic",
                                   "Chad",
                                   "Chile",
                                   "China",
                                   "Colombia",
                                   "Comoros",
                                   "Congo",
                                   "Costa Rica",
                                   "Cote d'Ivoire",
                                   "Croatia",
                                   "Cuba",
                                   "Curacao",
                                   "Cyprus",
                                   "Czechia",
                                   "Denmark",
                                   "Djibouti",
                                   "Dominica",
                                   "Dominican Republic",
                                   "Ecuador",
                                   "Egypt",
                                   "El Salvador",
                                   "Equatorial Guinea",
                                   "Eritrea",
                                   "Estonia",
                                   "Eswatini",
                                   "Ethiopia",
                                   "Fiji",
                                   "Finland",
                                   "France",
                                   "Gabon",
                                   "Gambia",
                                   "Georgia",
                                   "Germany",
                                   "Ghana",
                                   "Greece",
                                   "Grenada",
                                   "Guatemala",
                                   "Guinea",
                                   "Guinea-Bissau",
                                   "Guyana",
                                   "Haiti",
                                   "Honduras",
                                   "Hong Kong",
                                   "Hungary",
                                   "Iceland",
                                   "India",
                                   "Indonesia",
                                   "Iran",
                                   "Iraq",
                                   "Ireland",
                                   "Israel",
                                   "Italy",
                                   "Jamaica",
                                   "Japan",
                                   "Jordan",
                                   "Kazakhstan",
                                   "Kenya",
                                   "Kiribati",
                                   "Korea",
                                   "Korea",
                                   "Kosovo",
                                   "Kuwait",
                                   "Kyrgyzstan",
                                   "Laos",
                                   "Latvia",
                                   "Lebanon",
                                   "Lesotho",
                                   "Liberia",
                                   "Libya",
                                   "Liechtenstein",
                                   "Lithuania",
                                   "Luxembourg",
                                   "Macau",
                                   "Macedonia",
                                   "Madagascar",
                                   "Malawi",
                                   "Malaysia",
                                   "Maldives",
                                   "Mali",
                                   "Malta",
                                   "Marshall Islands",
                                   "Mauritania",
                                   "Mauritius",
                                   "Mexico",
                                   "Micronesia",
                                   "Moldova",
                                   "Monaco",
                                   "Mongolia",
                                   "Montenegro",
                                   "Morocco",
                                   "Mozambique",
                                   "Namibia",
                                   "Nauru",
                                   "Nepal",
                                   "Netherlands",
                                   "New Zealand",
                                   "Nicaragua",
                                   "Niger",
                                   "Nigeria",
                                   "Norway",
                                   "Oman",
                                   "Pakistan",
                                   "Palau",
                                   "Palestinian Territories",
                                   "Panama",
                                   "Papua New Guinea",
                                   "Paraguay",
                                   "Peru",
                                   "Philippines",
                                   "Poland",
                                   "Portugal",
                                   "Qatar",
                                   "Romania",
                                   "Russia",
                                   "Rwanda",
                                   "Saint Kitts and Nevis",
                                   "Saint Lucia",
                                   "Saint Vincent and the Grenadines",
                                   "Samoa",
                                   "San Marino",
                                   "Sao Tome and Principe",
                                   "Saudi Arabia",
                                   "Senegal",
                                   "Serbia",
                                   "Seychelles",
                                   "Sierra Leone",
                                   "Singapore",
                                   "Sint Maarten",
                                   "Slovakia",
                                   "Slovenia",
                                   "Solomon Islands",
                                   "Somalia",
                                   "South Africa",
                                   "South Korea",
                                   "South Sudan",
                                   "Spain",
                                   "Sri Lanka",
                                   "Sudan",
                                   "Suriname",
                                   "Swaziland",
                                   "Sweden",
                                   "Switzerland",
                                   "Syria",
                                   "Taiwan",
                                   "Tajikistan",
                                   "Tanzania",
                                   "Thailand",
                                   "Timor-Leste",
                                   "Togo",
                                   "Tonga",
                                   "Trinidad and Tobago",
                                   "Tunisia",
                                   "Turkey",
                                   "Turkmenistan",
                                   "Tuvalu",
                                   "Uganda",
                                   "Ukraine",
                                   "United Arab Emirates",
                                   "United Kingdom",
                                   "Uruguay",
                                   "Uzbekistan",
                                   "Vanuatu",
                                   "Venezuela",
                                   "Vietnam",
                                   "Yemen",
                                   "Zambia",
                                   "Zimbabwe"};
    return names;
}

// The match is exact and case-sensitive, and the first one counts. In nativeLanguages(), "French"
// gives 18, while "french", an empty string or a name no longer in the table gives 0, the same as
// "English". A caller therefore can't tell an unknown name from the first entry, but always gets a
// position that is valid in a list that isn't empty.
int positionOf(const QStringList& names, const QString& name)
{
    // indexOf() returns -1 for a missing name, which max() lifts to 0. The cast gives max() two
    // arguments of the same type.
    return std::max(0, int(names.indexOf(name)));
}

// The way back from positionOf(): 18 in nativeLanguages() gives "French" again. A position below 0
// or past the end gives the first name instead of failing.
QString nameAt(const QStringList& names, int position)
{
    // names.first() is evaluated even when the position is valid, so the list must not be empty.
    return names.value(position, names.first());
}

// `translated` holds names as the table spells them, not labels. For "Swedish " in it, the label
// is "Swedish *"; "Swedish" without the blank would match nothing and leave the star out.
// OriginScreen passes the languages whose wording is installed, so the star marks those; the
// others stay in the list and can be chosen too.
QStringList languageLabels(const QStringList& translated)
{
    // The keys must repeat the table's spelling exactly; a key that matches no entry has no
    // effect. Names without an entry here are shown as they are.
    static const QHash<QString, QString> mended{{"Afrikanns", "Afrikaans"},
                                                {"Croation", "Croatian"},
                                                {"Swedish ", "Swedish"},
                                                {"Ukranian", "Ukrainian"}};
    QStringList labels;
    // One label for each name, in the table's order, so that the position chosen on screen is also
    // that of the name to store. The star is decided by the name, before mending. The parentheses
    // are needed, since + binds tighter than ?:.
    for (const QString& name : nativeLanguages())
        labels << mended.value(name, name) + (translated.contains(name) ? " *" : "");
    return labels;
}

// Replaces labels in place and doesn't sort them again, so positions still agree with countries():
// 46 is "Curaçao" here and "Curacao" there, and the latter is what nameAt() gives for storing.
QStringList countryLabels()
{
    // A copy, which Qt separates from the shared table at the first replace(), so the names
    // themselves stay unchanged.
    QStringList labels = countries();
    // replace() needs a valid index, and indexOf() gives -1 for a missing name, so each of these
    // three names must be in the table in exactly this spelling.
    labels.replace(labels.indexOf("Curacao"), "Curaçao");
    labels.replace(labels.indexOf("Cote d'Ivoire"), "Côte d’Ivoire");
    labels.replace(labels.indexOf("Sao Tome and Principe"), "São Tomé and Príncipe");
    return labels;
}

// An unlisted code, such as "EN" or a lower-case "es", gives an empty string, on which
// OriginScreen leaves the stored language alone. Several codes may share a language: "PT" and "BR"
// both give "Portuguese".
QString nativeLanguageOfApp(const QString& appLanguageCode)
{
    // Each value must be a name from nativeLanguages(), spelled the same, as it is stored as the
    // preference and then looked up there; any other would show as "English".
    static const QHash<QString, QString> suggested{
        {"ES", "Spanish"}, {"PT", "Portuguese"}, {"BR", "Portuguese"}, {"DE", "German"},  {"FR", "French"},
        {"CA", "French"},  {"IT", "Italian"},    {"RU", "Russian"},    {"CN", "Chinese"}, {"KR", "Korean"}};
    return suggested.value(appLanguageCode);
}

} // namespace oskelund
