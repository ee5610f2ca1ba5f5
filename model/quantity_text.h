#pragma once

#include <string>

namespace brevando {

// The figures of a partition as an engineer reads them in the details, the report and the
// workbook, each in its unit with the decimals its kind of figure has. The results list keeps its
// own forms (number_text.h).
enum class Quantity {
  Area,           // A, m², 2 decimals
  Thickness,      // d, m, 2 decimals and up to 4 as needed
  Resistance,     // R and ΣR, m²K/W, 3 decimals
  Transmittance,  // U, W/m²K, 3 decimals
  HeatFlux,       // q, W/m², 2 decimals
  Temperature,    // θ and ΔT, °C and K, 1 decimal, 2 where 1 would show zero
  Share,          // a part of the whole, %, 1 decimal
};

// The value in the form of its quantity, with a decimal point whatever the locale and no unit:
// "1234.50", "0.025", "-11.7", "0.04". A value no building has (non-zero below 10⁻⁴ or from 10⁶
// on in its unit) is written short with a power of ten, "3.68·10²⁴", "5·10⁻⁵"; never more than
// 15 significant digits, never a "-" before a figure that shows as zero.
std::u16string QuantityText(Quantity quantity, double value);

// The number format of a spreadsheet's cell that shows the value as QuantityText writes it, to
// the same decimals: "0.00", "0.00##", "0.00E+00".
std::string QuantityCellFormat(Quantity quantity, double value);

}  // namespace brevando
