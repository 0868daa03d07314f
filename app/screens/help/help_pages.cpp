/*
 * Holds the help texts as fixed strings and gives access to them through four lookups. kPages
 * gives each help page its title, text and picture caption, indexed by the numeric value of
 * HelpPageId. kMenu lists the pages the help menu offers, in menu order. helpPageFor and
 * helpOpenerFor both take the integer help code a screen passes when it opens help, such as 18
 * from the food screen: the first picks the page to show, the second the screen to return to on
 * close. Every lookup reads constant data, so nothing here changes at run time.
 */
#include "app/screens/help/help_pages.h"

namespace tarrow::screens {
namespace {

// The help texts, one per page. The cold store pages keep their long-standing wording; the
// others are a short manual of the screen each belongs to.

constexpr std::string_view kColdStore1 =
    "Notes:\n"
    "1) This data is required in order to determine the thermal mass of the store\n"
    "2) Floor is assumed to be made of concrete laid over insulation. The thickness entered "
    "should therefore equal that above the insulation only.\n"
    "3) Inner walls, ceiling and door construction is assumed to be of a panel type consisting "
    "of an aluminium skin over a rigid insulating material.  It is assumed that the insulation "
    "has no thermal mass.  Doors are assumed to have the same construction as the walls and are "
    "included with the walls for the purpose of calculation. Enter the Type number from the "
    "list below in the appropriate field.\n"
    "Wall and ceiling detail:\n"
    "Type 1:  22 swg aluminium panelling \n"
    "Type 2:  20 swg aluminium panelling \n"
    "Type 3:  18 swg aluminium panelling \n"
    "Type 4:  16 swg aluminium panelling ";

// Continues the cold store notes at 4), where kColdStore1 ends at 3), so the two texts form one
// numbered list split over pages 1.1 and 1.2. A note added to the first page shifts the numbers
// the second page starts from. The default door values and ranges named here are only stated in
// the text; nothing in this file checks them.
constexpr std::string_view kColdStore2 =
    "4) Racking Type 1: Based on SAC aluminium shelving racking system, Type ARSC500, 1.7m "
    "height, 0.97m width, 0.5m depth, 4 x fibreglass shelves per  unit supported with aluminium "
    "legs and cross members. Estimated average thermal capacitance = 23kJ/K/m2 of shelf area\n"
    "5) The cold-store is assumed to be at an internal pressure greater that the ambient "
    "pressure. The amount of over-pressure determines the amount of refrigerated air that is "
    "lost over time through its walls and ceiling.  In part, the over pressure also determines "
    "how much refrigerated air is lost to the store when the door is opened. The normal design "
    "value for the air loss when the access door is closed is 2.25 m3/hr/m2 of wall and ceiling "
    "area for an over-pressure of 50 Pa.  This loss is replaced by ambient air and therefore, "
    "adds to the cooling load.\n"
    "6) People load = 235 W/person, 50% of which is latent load\n"
    "7)This value equates to fully establish flow through doorway. It is not inclued in the "
    "Total Cooling Load given in the table. Default values of Door Effectiveness = 0.85 and a "
    "Door Flow Factor = 0.8 can be changed in the range of 0.1 to 1. To determine the heat gain "
    "to the store in kJ multipy the given value by the number of seconds the door is open. "
    "Further information can be found in ASHRAE Refrigeration Handbook (1994) Chapter 26.5.";

// Manual of the compressor catalogue screen, shown as Page 2; help code 6 reaches it from that
// screen. Step 4 and the example rating describe that screen's defaults in words only, so they
// must be kept in step with the screen by hand. The example table lines up its columns with
// spaces.
constexpr std::string_view kCompressor =
    "The compressor catalogue screen turns one rating point of a real compressor, as the "
    "manufacturer's catalogue or data sheet gives it, into the parameters of the compressor "
    "model: swept volume, isentropic, polytropic, mechanical and motor efficiencies and the "
    "motor load factor.\n"
    "How to enter the data:\n"
    "1) Choose the refrigerant of the rating point from the menu \"Refrigerant\".\n"
    "2) Read one line of the catalogue's performance table: the cooling capacity and the "
    "electrical power absorbed by the motor at a stated evaporating and condensing "
    "temperature. Enter the capacity, the actual power and the motor's maximum power.\n"
    "3) Enter the conditions of that rating: evaporator and condenser saturation "
    "temperatures, the suction gas temperature, the superheat and the sub-cooling the "
    "catalogue assumes, and the speed of the compressor.\n"
    "4) Clearance volume, mechanical efficiency and the share of the motor heat that goes to "
    "the suction gas take typical values (4 %, 95 %, 90 %) when left at 0. Leave the maximum "
    "motor efficiency empty to have it estimated from the motor's maximum power.\n"
    "5) Click \"Set data\". The results marked \"Autoentry\" are computed and the design "
    "screen takes them into its compressor fields; the cooling duty of the design then "
    "becomes a result of the calculation.\n"
    "Example of catalogue performance data (R404A, 1446 rpm, suction gas 20 degC, no "
    "sub-cooling):\n"
    "Evaporating temp (degC)   Condensing temp (degC)   Capacity (kW)   Power (kW)\n"
    "        -15                        40                  7.79           3.69\n"
    "\"Default data\" fills this example; \"Previous data\" shows the values last set; "
    "\"ReDo\" clears the screen and stops using the catalogue compressor.";

// Page 3, reached with help code 5 from the condenser catalogue screen. It separates the inputs
// "Set data" needs from the optional ones that may be estimated, then names that screen's four
// commands.
constexpr std::string_view kCondenser =
    "The condenser catalogue screen takes the rating of an air-cooled condenser from its "
    "catalogue and derives the heat exchange effectiveness, the air-on face velocity, the "
    "air-side pressure loss and the refrigerant saturation temperature at the rating.\n"
    "Non-optional data: the catalogue heat rejection in kW at an inlet temperature difference "
    "DT1 of 15 K (condensing temperature minus air-on temperature), the air flow in m3/s, the "
    "design-point air-on temperature, the face height, depth and width of the coil and the "
    "total absorbed fan motor power.\n"
    "Optional data: the dry volume and mass of the condenser, the fan's aerodynamic "
    "efficiency and operating point, the motor load factor and maximum efficiency (estimated "
    "when left at 0), the refrigerant-side pressure loss and the sub-cooling at the condenser "
    "outlet. Typical values are filled by \"Default data\".\n"
    "Commands:\n"
    "\"Default data\" fills every field with the data of a typical 20 kW condenser.\n"
    "\"Previous data\" shows the values last set, so that a rating can be changed a little "
    "and set again.\n"
    "\"Set data\" computes the results marked \"Autoentry\"; the design screen takes them into "
    "its condenser fields and the design-point calculation then finds the condensing "
    "temperature.\n"
    "\"ReDo\" clears the screen and stops using the catalogue condenser.";

// Page 4.1, offered by the help menu entry for control settings; no help code leads to it. Option
// names stand in quotation marks as captions to look for on the screen. Each speed or staging
// scheme is described together with the temperature it follows.
constexpr std::string_view kControls1 =
    "Thermostat: switched on, it stops the compressor when the sensed temperature falls to the "
    "lower set-point and starts it again when it rises to the upper set-point. It can sense "
    "the evaporator saturation temperature, the evaporator air-off temperature or the "
    "evaporator air-on (store) temperature. Keep the upper set-point at least 4 degC above the "
    "lower one.\n"
    "Start-delay timers: the compressor waits its shut-down/start-up delay before it may start "
    "again; the condenser fan and the evaporator fan start (and the condenser fan stops) after "
    "their own delays, in seconds.\n"
    "Evaporator fan while the thermostat holds the compressor off: the fan either keeps "
    "running or stops with the compressor.\n"
    "Evaporator fan speed control: \"Manual Option\" leaves the speed to the buttons of the "
    "run-time screen; \"Variable Speed\" changes the speed linearly between a minimum speed "
    "and full speed over a temperature range; \"Fractional\" uses up to three schedules, each "
    "a fan speed that applies above its set-point temperature, with speeds and temperatures "
    "falling from schedule 1 to 3. The control temperature is the product surface, the "
    "evaporator air-off or the evaporator air-on temperature.\n"
    "Compressor control: \"Manual Option\" (speed set on the run-time screen), \"Variable "
    "Speed\" (the speed follows the evaporator saturation temperature between an upper and a "
    "lower set-point) or \"Staged\" (2 to 6 equal compressors, each further one started when "
    "the evaporator saturation temperature rises above its set-point, with a restart delay "
    "against rapid switching).\n"
    "High and low temperature cut-outs end the run when the condensing temperature rises to "
    "its cut-out value, or the evaporating temperature falls to its cut-out value.";

// Page 4.2: electric defrost, the expansion valve and the liquid receiver. No help code or menu
// entry maps to it; HelpFrm::clickPage42 shows it from Page 4.1, and clickPage41 goes back.
constexpr std::string_view kControls2 =
    "Electric defrost:\n"
    "Option 1: timed defrost. The heater comes on at a fixed interval (minutes) for a fixed "
    "duration (minutes); the compressor is stopped while it is on.\n"
    "Option 2: defrost started on the approach temperature difference (ATD) between the "
    "evaporator air-on temperature and the saturation temperature. As frost builds up the ATD "
    "grows; when it reaches the initiation ATD (8 degC by default) a defrost runs for the "
    "defrost timer 'on' setting (more than 5 minutes) and the plant restarts after the "
    "restart delay (more than 3 minutes).\n"
    "For both options give the heater power (kW) and the evaporator fan speed during the "
    "defrost, as a percent of its maximum (50 to 100 %).\n"
    "Thermostatic expansion valve (TEV):\n"
    "Equalisation: external (the valve senses the pressure at the evaporator outlet) or "
    "internal (at its inlet, so the evaporator pressure drop adds to the superheat).\n"
    "Capacity factor: scales the valve's flow for a given superheat; 1 is a valve matched to "
    "the design duty, a larger factor feeds more refrigerant for the same superheat.\n"
    "Response time: how quickly the valve follows a change of superheat; a slow valve lets "
    "the superheat swing further after a start or a load change.\n"
    "Liquid receiver: with a receiver the whole condenser condenses and the liquid leaves it "
    "saturated; without one, liquid collects in the condenser and is sub-cooled there, by an "
    "amount that follows the refrigerant charge.";

// Page 5, reached with help code 3. The table of standard rating conditions SC 1 to 5 gives the
// air-on, saturation and liquid return temperatures for each condition number the user enters. Its
// columns are lined up with spaces, so an edited row must keep the widths of the others.
constexpr std::string_view kEvaporator =
    "The evaporator catalogue screen takes the rating of a unit cooler from its catalogue.\n"
    "Enter the dry-air cooling duty and the air flow at the catalogue's standard rating "
    "condition, and the number of that condition:\n"
    "SC   air-on temp (degC)   saturation temp (degC)   liquid return temp (degC)\n"
    " 1          10                    0                        30\n"
    " 2           0                   -8                        30\n"
    " 3         -18                  -25                        20\n"
    " 4         -25                  -31                        20\n"
    " 5         -34                  -40                        20\n"
    "Then the fins per metre, the dry volume and mass, the face height, depth and width of the "
    "coil, the total absorbed fan motor power, the defrost power and the fan data (filled with "
    "typical values by \"Default data\").\n"
    "\"Set data\" computes the rating temperatures, superheat, heat exchange effectiveness, "
    "face velocity and air-side pressure rise; the design screen takes them into its "
    "evaporator fields and rescales the effectiveness to its own air flow.";

// Page 6, reached with help code 7, whose opener is the set-up screen. It covers three kinds of
// file: the model set-up, the output data written during a run and the session report, each saved
// under a plain name in the working folder.
constexpr std::string_view kRecords =
    "Saving and loading the model set-up (menu \"File\", \"Load and save project model "
    "data\"): the set-up screen shows every value of the model in one window. \"Save model "
    "set-up data to file\" asks for a title and a comment and writes the whole set-up to the "
    "file <title>.txt in the working folder; the title is added to the list "
    "\"ModelSetUpRecord.txt\". Weather, cold store, food product and refrigerator data must "
    "all be set before a set-up can be saved. \"Load model set-up data from file\" lists the "
    "saved titles; pick one and click \"LOAD DATA\": every screen is filled and recomputed, "
    "and the run settings appear on the run-time screen. Many values can also be edited on "
    "the set-up screen itself; closing it keeps the edits.\n"
    "Saving output data (menu \"File\", \"Save project output data\"): before a run, choose to "
    "create a new file, overwrite an existing one or append to one, type its name without an "
    "extension and click \"SAVE\". The run then writes one line every recording interval "
    "(\"Data recorder controls\" on the run-time screen, 60 s by default) to <name>.xls, a "
    "comma-separated file that a spreadsheet opens. The file is closed when the run ends. "
    "\"View output data file record\" lists the files created so far.\n"
    "Saving a session report (menu \"File\", \"Save project report\"): type the client and "
    "project details and your comments, choose \"Save data to file\", type a file name and "
    "click \"SAVE\". The report <name>.doc holds those details with the city, month, food "
    "product, start and end time, energy used and carbon generated by the simulation so far.\n"
    "File names are plain names: they are written in the working folder and may not contain "
    "a folder or \"..\".";

// Page 7, the page the food screen opens with its help code 18. Its inputs follow that screen:
// slab or cylinder only, since the screen refuses the sphere, and a blank air velocity, which the
// screen stores as air velocity source 0.
constexpr std::string_view kFood =
    "The food product model computes how the product loaded into the store cools: heat "
    "conducted through the product from its centre to its surfaces, and heat and moisture "
    "exchanged at the surfaces with the store air. The product's thermal properties (density, "
    "specific heat, thermal conductivity and the frozen fraction below its initial freezing "
    "point) are worked out from its composition over the temperature range you give.\n"
    "Inputs:\n"
    "Shape and size: a slab (give its thickness) or a cylinder (give its diameter).\n"
    "Composition: the percentages of water, protein, fat, carbohydrate and mineral (ash), the "
    "bulk density and the initial freezing point.\n"
    "Temperatures: the loading temperature of the product, and the lower and upper limits and "
    "the step of the property table.\n"
    "Air: the velocity of the cooling air over the product; leave it blank to use the air "
    "velocity off the evaporator coil.\n"
    "Surface transfer: the mass transfer coefficients and water activities of the top and "
    "bottom surfaces (in the lower part of the screen).\n"
    "On the run-time screen give the mass loaded, when loading starts, how long it takes and "
    "how long the door stays open. The run shows the product's surface, mean and core "
    "temperatures, and can be ended when one of them reaches a chosen value "
    "(\"Termination\").";

// Page 8, shared by help codes 12 and 121. Both weather screens show this one text, but close
// returns to whichever of the variable or fixed weather screens asked.
constexpr std::string_view kWeather =
    "The outdoor air sets the condenser air-on temperature and the heat gains through the "
    "store walls, ceiling and door.\n"
    "Fixed outdoor conditions: give a dry-bulb temperature and a relative humidity; they hold "
    "for the whole day.\n"
    "Variable outdoor conditions: choose one of seven UK cities and a month. The day's "
    "temperature follows a cycle between the month's mean daily minimum at 03:00 and its mean "
    "daily maximum at 15:00; you can shift the maximum and minimum by a deviation to study a "
    "warmer or colder day, and give the lowest relative humidity of the day. The screen shows "
    "the day's temperatures, humidity, moisture content and enthalpy as a table or a graph.\n"
    "Click \"Set data\" to use the conditions in the model.\n"
    "The monthly minimum and maximum temperatures are averages over 29 years, 1971 to 2000.";

// Page 9, reached with help code 8 from the design screen. The refrigerant table is plain text
// with columns padded by spaces, so an added row must match those widths to stay in line. "See
// Page 4" points to the two control pages, titled 4.1 and 4.2 in kPages.
constexpr std::string_view kDesign =
    "Getting started: type the dry-air cooling duty of the evaporator and choose \"Default\": "
    "every field is filled with a consistent plant for that duty, including line sizes from "
    "the duty and the evaporating temperature. Choose \"User defined\" to change any value.\n"
    "Refrigerant: choose it from the menu; when none is chosen the plant uses R404A. The "
    "condenser cut-out is set to 5 K below the refrigerant's critical temperature, which limits "
    "R744 (CO2) to cool condenser air and low condensing temperatures.\n"
    "Refrigerant safety class  GWP   critical point         normal boiling point  glide\n"
    "R404A       A1            3922  72.1 degC, 37.3 bar    -46.2 degC (bubble)   0.7 K\n"
    "R407C       A1            1774  86.2 degC, 46.3 bar    -43.6 degC (bubble)   7.0 K\n"
    "R600a       A3            3     134.7 degC, 36.3 bar   -11.7 degC            -\n"
    "R717        B2L           0     132.4 degC, 113.6 bar  -33.3 degC            -\n"
    "R134a       A1            1430  101.1 degC, 40.6 bar   -26.1 degC            -\n"
    "R744        A1            1     31.0 degC, 73.8 bar    none: solid at 1 bar  -\n"
    "R22         A1            1810  96.2 degC, 49.9 bar    -40.8 degC            -\n"
    "R290        A3            3     96.7 degC, 42.5 bar    -42.1 degC            -\n"
    "R1270       A3            3     91.1 degC, 45.6 bar    -47.6 degC            -\n"
    "R32         A2L           675   78.1 degC, 57.8 bar    -51.7 degC            -\n"
    "R1234yf     A2L           4     94.7 degC, 33.8 bar    -29.5 degC            -\n"
    "R1234ze(E)  A2L           6     109.4 degC, 36.3 bar   -19.0 degC            -\n"
    "R448A       A1            1387  82.4 degC, 46.0 bar    -46.2 degC (bubble)   6.5 K\n"
    "R449A       A1            1397  82.1 degC, 45.1 bar    -45.9 degC (bubble)   6.1 K\n"
    "R452A       A1            2140  74.7 degC, 39.7 bar    -46.9 degC (bubble)   4.1 K\n"
    "R454C       A2L           148   87.3 degC, 43.7 bar    -45.4 degC (bubble)   8.2 K\n"
    "R513A       A1            631   95.3 degC, 36.5 bar    -29.5 degC (bubble)   0.1 K\n"
    "R507A       A1            3985  70.6 degC, 37.1 bar    -46.7 degC            0.0 K\n"
    "(GWP: IPCC fourth assessment. Glide: dew less bubble temperature at 1.013 bar. R22 "
    "is banned in new plant; R404A and R507A are being phased out, and R448A, R449A, R452A "
    "and R454C replace them, as R513A replaces R134a.)\n"
    "Catalogue data: the menu \"Catalogue\" opens the compressor, condenser and evaporator "
    "catalogue screens; a component set from its catalogue fills its fields (shown in green) "
    "from the catalogue rating.\n"
    "Controls: the lower half of the screen holds the thermostat, the fan and compressor "
    "speed controls, the defrost and the cut-outs (see Page 4).\n"
    "Transferring the data to the run: click \"Set data\". The values are checked in turn and "
    "the first one out of range is reported; then the design point of the plant is solved and "
    "its results shown. Close the screen with \"Close\": the run-time screen then shows a tick "
    "at \"Refrigerator data\" and \"Run\" is enabled.";

// Page 10, reached from the help menu only; no help code maps to it. It holds three tables of line
// capacity by tube diameter: suction at three evaporating temperatures, liquid, and hot gas, each
// padded with spaces.
constexpr std::string_view kLines =
    "Approximate maximum refrigeration capacity (kW) of each copper line, by outside "
    "diameter. The Default design chooses its line sizes from these figures.\n"
    "Suction line:\n"
    "Diameter (mm)   at -29 degC evap   at -7 degC evap   at +4 degC evap\n"
    "    12.7                 -                1.4                2.1\n"
    "    15.88              1.1                2.6                3.9\n"
    "    22.23              3.0                7.0                6.6\n"
    "    28.58              6.1               14.2               20.5\n"
    "    34.92             10.6               24.7               35.1\n"
    "    41.28             16.8               36.1               56.1\n"
    "    53.98             35.0               81.6              116.7\n"
    "Liquid line:\n"
    "Diameter (mm)   capacity\n"
    "    12.7               7.9\n"
    "    15.88             12.6\n"
    "    22.23             26.1\n"
    "    28.58             44.7\n"
    "    34.92             67.5\n"
    "    41.28             95.6\n"
    "Hot-gas line (at -18 degC evap):\n"
    "Diameter (mm)   capacity\n"
    "    12.7               3.9\n"
    "    15.88              8.1\n"
    "    22.23             19.0\n"
    "    28.58             37.6\n"
    "    34.92             65.4\n"
    "    41.28            102.0\n"
    "A smaller line than these adds pressure drop and lowers the capacity of the plant; a "
    "larger one adds heat gain and refrigerant charge. Line diameters are raised to the next "
    "standard tube size.";

// Page 11, reached with help code 1 from the screen helpOpenerFor calls MoreAbout. Its last
// sentence points to the schematic, which HelpFrm::showSchematic opens as the food cooler diagram
// screen over the help screen.
constexpr std::string_view kSystemModel =
    "The model is a cold store cooled by an air-to-air direct-expansion vapour-compression "
    "refrigerator. The evaporator and its fan cool the store air; the compressor draws the "
    "vapour through the suction line and the suction-line heat exchanger and delivers it "
    "through the hot-gas line to the air-cooled condenser; the liquid returns through the "
    "receiver and the liquid line to the thermostatic expansion valve.\n"
    "Every second of model time the store's heat and moisture balance is advanced: "
    "transmission through walls, ceiling and floor, air infiltration, people, lights, the "
    "door and the food product loaded. The refrigerator is advanced in ten steps of 0.1 s, "
    "with the thermostat, fan and compressor controls, frost build-up and defrost.\n"
    "Click \"show schematic...\" for a picture of the system.";

// One entry per HelpPageId, in enumeration order: helpPageText reads entry i for the page whose
// value is i, so reordering these entries or the enumerators pairs a title with another page's
// text. With fewer initialisers than kHelpPageCount, the last entries would be value-initialised
// with empty strings; with more, the array does not compile. HelpFrm copies the third member into
// its picture caption, and it is empty where a page has no picture.
constexpr std::array<HelpPageText, kHelpPageCount> kPages = {{
    {"Page 1.1 Cold store data", kColdStore1,
     "The cold store: a rectangular room with walls (a) to (d), a ceiling and a floor; the "
     "door is in wall (a)."},
    {"Page 1.2 Cold store data", kColdStore2, ""},
    {"Page 2 Compressor calalogue data", kCompressor, ""},
    {"Page 3 Condenser catalogue data", kCondenser, ""},
    {"Page 4.1 Control system settings and options", kControls1, ""},
    {"Page 4.2 Control system settings and options", kControls2, ""},
    {"Page 5 Evaporator catalogue data", kEvaporator,
     "The evaporator catalogue screen with its rating data and results."},
    {"Page 6 Data and record keeping", kRecords, ""},
    {"Page 7 Food product model", kFood, ""},
    {"Page 8 Outdoor weather data", kWeather,
     "The variable outdoor weather screen: city, month, deviations, humidity and the day's "
     "temperature graph."},
    {"Page 9 Refrigerator design data", kDesign, ""},
    {"Page 10 Refrigerant line data", kLines, ""},
    {"Page11 System schematic and model", kSystemModel, ""},
}};

// The help menu in the order HelpFrm::chooseMenuEntry indexes it, where entry k shows its page.
// There are 11 entries for 13 pages: pages 1.2 and 4.2 are left out because HelpFrm's page buttons
// reach them from pages 1.1 and 4.1.
constexpr std::array<HelpMenuEntry, kHelpMenuCount> kMenu = {{
    {"Cold store data", HelpPageId::ColdStore1},
    {"Compressor catalogue data input", HelpPageId::Compressor},
    {"Condenser catalogue data input", HelpPageId::Condenser},
    {"Control settings and options", HelpPageId::Controls1},
    {"Evaporator catalogue data input", HelpPageId::Evaporator},
    {"Data and record keeping", HelpPageId::Records},
    {"Food model", HelpPageId::Food},
    {"Outdoor weather data", HelpPageId::Weather},
    {"Refrigerator design data input", HelpPageId::Design},
    {"Refrigerant pipe lines", HelpPageId::Lines},
    {"System model", HelpPageId::SystemModel},
}};

}  // namespace

// The argument must be an enumerator below kHelpPageCount; the cast index is not range-checked
// here.
const HelpPageText& helpPageText(HelpPageId page) {
    return kPages[static_cast<std::size_t>(page)];
}

// Returns a reference to the constant table, valid for the whole program. HelpFrm copies each
// caption into PageMenu at construction.
const std::array<HelpMenuEntry, kHelpMenuCount>& helpMenuEntries() {
    return kMenu;
}

// Turns a help code into the page to show. The codes are sparse, and unlisted ones such as 0, 2 or
// 4 give no page; HelpFrm then hides every page until a menu entry is chosen. Every code listed
// here also appears in helpOpenerFor, and the two switches must be changed together.
std::optional<HelpPageId> helpPageFor(int helpPage) {
    switch (helpPage) {
        case 1:
            return HelpPageId::SystemModel;
        case 3:
            return HelpPageId::Evaporator;
        case 5:
            return HelpPageId::Condenser;
        case 6:
            return HelpPageId::Compressor;
        case 7:
            return HelpPageId::Records;
        case 8:
            return HelpPageId::Design;
        // Codes 12 and 121 show the same weather page; only helpOpenerFor tells them apart.
        case 12:
        case 121:
            return HelpPageId::Weather;
        case 13:
            return HelpPageId::ColdStore1;
        case 18:
            return HelpPageId::Food;
        // No code leads to pages 1.2, 4.1, 4.2 or 10; they are reached through the menu or the
        // page buttons.
        default:
            return std::nullopt;
    }
}

// Turns a help code into the screen HelpFrm::close returns to. It has one more code than
// helpPageFor: 0, the run-time screen, which gets no page. When the result is empty, or names a
// screen that is not open, close falls back to the screen that opened help.
std::optional<ScreenId> helpOpenerFor(int helpPage) {
    switch (helpPage) {
        // Code 0 opens help with no page shown but still returns to the run-time screen.
        case 0:
            return ScreenId::Run;
        case 1:
            return ScreenId::MoreAbout;
        case 3:
            return ScreenId::EvaporatorCatalogue;
        case 5:
            return ScreenId::CondenserCatalogue;
        case 6:
            return ScreenId::CompressorCatalogue;
        case 7:
            return ScreenId::Setup;
        case 8:
            return ScreenId::Design;
        case 12:
            return ScreenId::VariableWeather;
        // Code 121 returns to the fixed weather screen and 12 to the variable one, although both
        // show the weather page.
        case 121:
            return ScreenId::FixedWeather;
        case 13:
            return ScreenId::ColdStore;
        // 18 is kHelpPageFood, so help opened from the food screen returns there.
        case 18:
            return ScreenId::Food;
        // Any other code leaves the choice to the fallback in HelpFrm::close.
        default:
            return std::nullopt;
    }
}

}  // namespace tarrow::screens
