// A matte colour, lit by the scene's sun, that fades into the sky between fogStart and fogEnd from the camera.
// A model made with colours of its own (the packager's meshes) takes them, times the tint; one without
// (Quick 3D's shapes) has white.
void MAIN()
{
    BASE_COLOR = vec4(tint.rgb * VAR_COLOR.rgb, 1.0);
    ROUGHNESS = 1.0;
    METALNESS = 0.0;
    SPECULAR_AMOUNT = 0.0;
    EMISSIVE_COLOR = BASE_COLOR.rgb * glow;
}

void POST_PROCESS()
{
    float distance = length(VAR_WORLD_POSITION - CAMERA_POSITION);
    float fog = clamp((distance - fogStart) / max(fogEnd - fogStart, 0.001), 0.0, 1.0);
    COLOR_SUM = vec4(mix(COLOR_SUM.rgb, sky.rgb, fog), COLOR_SUM.a);
}
