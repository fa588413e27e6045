/*
 * Reads, copies and writes one enemy wave. The type passes through its code table in both
 * directions, and writing appends to the caller's string so a larger text can be built in one
 * buffer.
 */
#include "level/EnemyWaveInfo.h"

#include "level/LevelText.h"

EnemyWaveInfo::EnemyWaveInfo(RoutineInfo* routine, const engine::Json::Value& json) : routine(routine) {
    id = LevelText::ReadInt(json, "id");
    // An unknown code becomes None, and None is written back as an empty code.
    type = EnemyTypeFromCode(LevelText::ReadText(json, "t"), EnemyType::None);
    startNodeId = LevelText::ReadInt(json, "n");
    startDelay = LevelText::ReadFloat(json, "d");
    period = LevelText::ReadFloat(json, "p");
    speed = LevelText::ReadFloat(json, "s");
    immortal = LevelText::ReadInt(json, "i") == 1;
}

EnemyWaveInfo::EnemyWaveInfo(RoutineInfo* routine, const EnemyWaveInfo& source)
    : routine(routine),
      id(source.id),
      type(source.type),
      startNodeId(source.startNodeId),
      startDelay(source.startDelay),
      period(source.period),
      speed(source.speed),
      immortal(source.immortal) {}

void EnemyWaveInfo::AppendJSON(std::string& out) const {
    out += "{\"id\":";
    LevelText::AppendInt(out, id);
    out += ",\"t\":\"";
    // The code goes in unescaped, which works because the table's codes are plain letters or
    // empty.
    out += ToCode(type);
    out += "\",\"n\":";
    LevelText::AppendInt(out, startNodeId);
    out += ",\"d\":";
    LevelText::AppendFloat(out, startDelay);
    out += ",\"p\":";
    LevelText::AppendFloat(out, period);
    out += ",\"s\":";
    LevelText::AppendFloat(out, speed);
    // Left out for a mortal wave, since reading takes anything but 1 as mortal.
    if (immortal) out += ",\"i\":1";
    out += '}';
}

std::string EnemyWaveInfo::GetJSON() const {
    std::string out;
    AppendJSON(out);
    return out;
}
