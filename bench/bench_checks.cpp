// The four identifier checks without their dialogs, on a valid and on a wrong input.
#include "codes/FiscalCode.h"
#include "codes/Iban.h"

#include <QString>
#include <benchmark/benchmark.h>

namespace {

// The check is a template parameter, fixed at compile time, so each benchmark times one function
// on one text built once outside the loop.
template <CheckVerdict (*Check)(QStringView)>
void run(benchmark::State& state, const QString& text)
{
    for (auto _ : state) {
        const CheckVerdict verdict = Check(text);
        // Keeps the verdict from being discarded, which would let the compiler drop the call.
        benchmark::DoNotOptimize(verdict);
    }
}

// Each Valid and Wrong pair differs only in its final character, the card pair also in spacing, so
// the check runs on two near-identical inputs.
void FiscalCodeValid(benchmark::State& s) { run<checkFiscalCode>(s, QStringLiteral("RSSMRA80A01H501U")); }
void FiscalCodeWrong(benchmark::State& s) { run<checkFiscalCode>(s, QStringLiteral("RSSMRA80A01H501V")); }
void VatNumberValid(benchmark::State& s) { run<checkVatNumber>(s, QStringLiteral("00000001206")); }
void VatNumberWrong(benchmark::State& s) { run<checkVatNumber>(s, QStringLiteral("12345678904")); }
void IbanValid(benchmark::State& s) { run<checkIban>(s, QStringLiteral("IT60X0542811101000000123456")); }
void IbanWrong(benchmark::State& s) { run<checkIban>(s, QStringLiteral("IT60X0542811101000000123457")); }
void CardValid(benchmark::State& s) { run<checkCard>(s, QStringLiteral("4111 1111 1111 1111")); }
void CardWrong(benchmark::State& s) { run<checkCard>(s, QStringLiteral("4111111111111112")); }

BENCHMARK(FiscalCodeValid);
BENCHMARK(FiscalCodeWrong);
BENCHMARK(VatNumberValid);
BENCHMARK(VatNumberWrong);
BENCHMARK(IbanValid);
BENCHMARK(IbanWrong);
BENCHMARK(CardValid);
BENCHMARK(CardWrong);

} // namespace

// Supplies main, which runs the eight benchmarks registered above.
BENCHMARK_MAIN();
