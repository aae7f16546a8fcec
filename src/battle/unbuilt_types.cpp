// TODO(battle): delete this file once these classes have their bodies. Until then it lets the
// programs load; the real definitions take precedence.
#define VARNEX_UNBUILT(symbol) \
  asm(".pushsection .data\n.weak " #symbol "\n" #symbol ": .zero 64\n.popsection")

// The names follow the Itanium C++ ABI: _ZTI stands for the type info of a class and _ZTV for its
// vtable. Each number counts the letters of the name after it, as 10 does for AcStageJet, so a
// miscounted one names a different symbol.
VARNEX_UNBUILT(_ZTIN6varnex10AcStageJetE);
VARNEX_UNBUILT(_ZTIN6varnex11AcStageLandE);
VARNEX_UNBUILT(_ZTIN6varnex12AcBattleHeroE);
VARNEX_UNBUILT(_ZTIN6varnex14AcBeltConveyorE);
VARNEX_UNBUILT(_ZTIN6varnex18AcBattleSkillRangeE);
VARNEX_UNBUILT(_ZTIN6varnex19AcBattleSkillBulletE);
VARNEX_UNBUILT(_ZTIN6varnex21AcBattleHeroAnimationE);
VARNEX_UNBUILT(_ZTIN6varnex22AcBattleBuffDebuffAreaE);
VARNEX_UNBUILT(_ZTIN6varnex25AcBattleSkillTurretHelperE);
VARNEX_UNBUILT(_ZTIN6varnex16AcAttachPositionE);
VARNEX_UNBUILT(_ZTIN6varnex18AcConveyableObjectE);
// A vtable is a symbol apart from the type info, so a class that needs both has a line in each
// form, as AcBeltConveyor does.
VARNEX_UNBUILT(_ZTVN6varnex14AcBeltConveyorE);
VARNEX_UNBUILT(_ZTVN6varnex16AcAttachPositionE);
VARNEX_UNBUILT(_ZTVN6varnex18AcConveyableObjectE);
VARNEX_UNBUILT(_ZTVN6varnex20AcAttachPositionBaseE);
VARNEX_UNBUILT(_ZTIN6varnex18AcBattleControllerE);
VARNEX_UNBUILT(_ZTIN6varnex24AcBattleHeroAutoRecoveryE);
VARNEX_UNBUILT(_ZTIN6varnex26AcBattleHeroMoveToPositionE);
VARNEX_UNBUILT(_ZTIN6varnex32AcBattleHeroAutoChargeSkillGuageE);
VARNEX_UNBUILT(_ZTVN6varnex24AcBattleHeroAutoRecoveryE);
VARNEX_UNBUILT(_ZTVN6varnex26AcBattleHeroMoveToPositionE);
VARNEX_UNBUILT(_ZTVN6varnex32AcBattleHeroAutoChargeSkillGuageE);
