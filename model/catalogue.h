#pragma once

#include <array>
#include <string_view>

namespace brevando {

// The 22 building materials: the name filled with blanks to 29 characters, "- ", the thermal
// conductivity in W/m.K with three decimals and " W/m.K". Entry 0 is the chooser's default.
inline constexpr std::array<std::u16string_view, 22> MaterialCatalogue = {
    u"Въздух                       - 0.022 W/m.K", u"Полиуретан                   - 0.028 W/m.K",
    u"Екструдиран стирофом, XPS    - 0.028 W/m.K", u"Експандиран стиропор, EPS    - 0.035 W/m.K",
    u"Вата минерална               - 0.035 W/m.K", u"Вата                         - 0.043 W/m.K",
    u"Корк                         - 0.050 W/m.K", u"Дървесина /ПДЧ, Масив/       - 0.140 W/m.K",
    u"Пресовано дърво              - 0.060 W/m.K", u"YTONG, плътност 500kg/m2     - 0.160 W/m.K",
    u"Перлит                       - 0.055 W/m.K", u"Варо Перлитов р-р            - 0.180 W/m.K",
    u"Сгурия (насипна)             - 0.210 W/m.K", u"Стъкло                       - 1.050 W/m.K",
    u"ЖелязоБетон                  - 1.650 W/m.K", u"Куха тухла, тип 'Четворка'   - 0.580 W/m.K",
    u"Плътни тухли                 - 0.900 W/m.K", u"Азбестов картон              - 0.150 W/m.K",
    u"Циментова мазилка            - 0.870 W/m.K", u"Варо Циментова мазилка       - 0.700 W/m.K",
    u"Шпакловка Цимент:Теракол 3:1 - 0.350 W/m.K", u"Гипсокартон                  - 0.300 W/m.K",
};

}  // namespace brevando
