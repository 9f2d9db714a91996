#pragma once
// How a culture writes numbers: the separators, signs and special texts the number formatter and parser
// share.

#include <string>

namespace engine {

struct NumberFormatInfo {
  std::string decimalSeparator = ".";
  // Between groups of three integer digits (N format, custom "#,##0", parsing with AllowThousands).
  std::string groupSeparator = ",";
  std::string negativeSign = "-";
  std::string positiveSign = "+";
  std::string percentSymbol = "%";
  std::string perMilleSymbol = "\u2030";
  std::string nanSymbol = "NaN";
  std::string positiveInfinitySymbol = "Infinity";
  std::string negativeInfinitySymbol = "-Infinity";
  // Decimals of F and N when the format gives no precision, and of P.
  int numberDecimalDigits = 2;
  int percentDecimalDigits = 2;
  // 0 "n %", 1 "n%", 2 "%n", 3 "% n".
  int percentPositivePattern = 0;
  // 0 "-n %", 1 "-n%", 2 "-%n", 3 "%-n", 4 "%n-", 5 "n-%", 6 "n%-", 7 "-% n", 8 "n %-", 9 "% n-",
  // 10 "% -n", 11 "n- %".
  int percentNegativePattern = 0;
};

}  // namespace engine
