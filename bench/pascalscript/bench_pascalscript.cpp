// SPDX-License-Identifier: GPL-3.0-or-later
// Times one evaluation of a computed value (compile and run its script) against Lua 5.4 loading and
// running the same one-line chunk, and prints the ratio (floor 2x); and times 400,000 appends to a
// string against 40,000, whose ratio stays near 10 while appending is amortised.
#include "pascalscript/engine.h"

#include "bench/ratioreporter.h"

#include <benchmark/benchmark.h>

#include <lua.hpp>

#include <cstdio>
#include <string>

namespace {

constexpr double kFloor = 2.0;
// Ten times the appends, ten times the time, with room for the cache.
constexpr double kAppendsFloor = 15.0;

// Ten terms, some of them object texts already put in place of their names, and a function call.
const char *const kExpression = "1250.5+340*2-15.75/3+Abs(-12)+100.25*1.2+7+8.5-3*4+60/5+0.5 ";
const char *const kLuaChunk
    = "local y=1250.5+340*2-15.75/3+math.abs(-12)+100.25*1.2+7+8.5-3*4+60/5+0.5 Setvars(y)";

class Host : public pascalscript::Host {
public:
    void setvars(double value) override { result = value; }
    void writeln(const QString &) override { }
    QString readln(const QString &) override { return {}; }
    double result = 0;
};

class Object : public pascalscript::HostObject { };

void BM_PascalScript(benchmark::State &state)
{
    const QString source = QStringLiteral("Var y:Extended; begin y:=") + QString::fromLatin1(kExpression)
        + QStringLiteral("; SetVars(y); end.");
    Host host;
    Object objects[pascalscript::globalObjectCount];
    for (auto _ : state) {
        const pascalscript::CompileResult compiled = pascalscript::compile(source);
        pascalscript::Executor executor(host);
        for (int k = 0; k < pascalscript::globalObjectCount; ++k)
            executor.bind(pascalscript::GlobalObject(k), &objects[k]);
        QString error;
        if (!compiled.success || !executor.load(compiled.program, &error) || !executor.run().success)
            state.SkipWithError("the script failed");
        benchmark::DoNotOptimize(host.result);
    }
}
BENCHMARK(BM_PascalScript)->Unit(benchmark::kMicrosecond);

// Runs `s := s + 'x'` the given number of times.
void BM_Appends(benchmark::State &state)
{
    const QString source
        = QStringLiteral("var i: Integer; s: String; begin for i := 1 to %1 do s := s + 'x'; end.")
              .arg(state.range(0));
    const pascalscript::CompileResult compiled = pascalscript::compile(source);
    Host host;
    for (auto _ : state) {
        pascalscript::Executor executor(host);
        QString error;
        if (!compiled.success || !executor.load(compiled.program, &error) || !executor.run().success)
            state.SkipWithError("the script failed");
    }
}
BENCHMARK(BM_Appends)->Arg(40'000)->Arg(400'000)->Unit(benchmark::kMillisecond);

double g_luaResult = 0;

int luaSetvars(lua_State *lua)
{
    g_luaResult = luaL_checknumber(lua, 1);
    return 0;
}

void BM_Lua(benchmark::State &state)
{
    lua_State *lua = luaL_newstate();
    luaL_openlibs(lua);
    lua_register(lua, "Setvars", luaSetvars);
    for (auto _ : state) {
        if (luaL_loadstring(lua, kLuaChunk) != LUA_OK || lua_pcall(lua, 0, 0, 0) != LUA_OK) {
            state.SkipWithError("the chunk failed");
            lua_pop(lua, 1);
        }
        benchmark::DoNotOptimize(g_luaResult);
    }
    lua_close(lua);
}
BENCHMARK(BM_Lua)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    RatioReporter reporter;
    runBenchmarks(argc, argv, reporter);
    reporter.printRatio("pascalscript beside Lua 5.4 per evaluation", "BM_PascalScript", "BM_Lua", kFloor);
    reporter.printRatio(
        "400,000 appends beside 40,000", "BM_Appends/400000", "BM_Appends/40000", kAppendsFloor);
    return 0;
}
