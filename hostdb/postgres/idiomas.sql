-- The wording in the session's language: the first pattern's row in that
-- language when it has one, otherwise what mensagem_erro(text) gives.
create or replace function public.mensagem_erro(p_texto text, p_idioma numeric) returns text
language plpgsql stable as $$
declare
    v_mensagem text;
begin
    select i.mensagem into v_mensagem
      from (select ordem from orvex.mensagem_erro_padrao
             where position(lower(padrao) in lower(p_texto)) > 0
             order by ordem
             limit 1) p
      join orvex.mensagem_erro_idioma i on i.ordem = p.ordem and i.idioma = p_idioma;
    if found then
        return v_mensagem;
    end if;
    return public.mensagem_erro(p_texto);
end
$$;
